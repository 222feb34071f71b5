// Deleting and its check by DOS path, through the one resolver of DOS paths.
#include "platform/crt/file_removal.h"

#include "platform/crt/dos_path.h"

namespace crt {

FileFault CheckRemovable(std::string_view dosPath) {
    const std::optional<std::filesystem::path> path = ResolveDosPath(dosPath);
    return path ? CheckHostRemovable(*path) : FileFault::Missing;
}

FileFault RemoveIfUnchanged(std::string_view dosPath, const FileIdentity& identity) {
    const std::optional<std::filesystem::path> path = ResolveDosPath(dosPath);
    return path ? RemoveHostFileIfUnchanged(*path, identity) : FileFault::Changed;
}

}  // namespace crt
