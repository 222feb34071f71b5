// Moving on Windows: a move that replaces nothing and returns once it is on the disk; the
// last-write time moves with the file.
#include "platform/crt/file_move.h"

#include "platform/crt/win32/error_fault.h"

#include <windows.h>

namespace crt {

FileFault MoveHostFileIfUnchanged(const std::filesystem::path& from,
                                  const std::filesystem::path& to, const FileIdentity& identity) {
    const std::optional<FileIdentity> now = IdentifyHostFile(from);
    if (!now || *now != identity)
        return FileFault::Changed;
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)
               ? FileFault::None
               : FaultOfError(GetLastError());
}

}  // namespace crt
