// A file's identity by its DOS path, through the one resolver of DOS paths.
#include "platform/crt/file_identity.h"

#include "platform/crt/dos_path.h"

namespace crt {

std::optional<FileIdentity> IdentifyFile(std::string_view dosPath) {
    const std::optional<std::filesystem::path> path = ResolveDosPath(dosPath);
    return path ? IdentifyHostFile(*path) : std::nullopt;
}

}  // namespace crt
