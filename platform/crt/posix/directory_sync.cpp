// SyncDirectory over the folder sync, for a directory named as the sorter names it.
#include "platform/crt/directory_sync.h"

#include "platform/crt/dos_path.h"
#include "platform/crt/posix/folder_sync.h"

namespace crt {

bool SyncDirectory(std::string_view dosDirectory) {
    const std::optional<std::filesystem::path> folder = ResolveDosDirectory(dosDirectory);
    return folder && SyncFolder(*folder);
}

}  // namespace crt
