// Host paths on POSIX: a name's bytes are the path's bytes.
#include "platform/crt/host_path.h"

namespace crt {

std::filesystem::path HostPath(std::string_view name) {
    return std::string(name);
}

std::string NameOf(const std::filesystem::path& path) {
    return path.filename().string();
}

std::string PathFrom(std::string_view directory, std::string_view name) {
    return (HostPath(directory) / HostPath(name)).string();
}

}  // namespace crt
