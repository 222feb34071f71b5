// SyncDirectory on Windows: every name the copies and writes give is moved into place with
// write-through, so it is on the disk when the move returns; the directory only has to be there.
#include "platform/crt/directory_sync.h"

#include "platform/crt/dos_path.h"

#include <windows.h>

namespace crt {

bool SyncDirectory(std::string_view dosDirectory) {
    const std::optional<std::filesystem::path> folder = ResolveDosDirectory(dosDirectory);
    if (!folder)
        return false;
    const DWORD attributes = GetFileAttributesW(folder->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace crt
