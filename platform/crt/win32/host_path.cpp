// Host paths on Windows: the UTF-8 names of the core in the path's UTF-16.
#include "platform/crt/host_path.h"

#include "platform/crt/win32/wide_text.h"

namespace crt {

std::filesystem::path HostPath(std::string_view name) {
    return WideFromUtf8(name);
}

std::string NameOf(const std::filesystem::path& path) {
    return Utf8FromWide(path.filename().native());
}

// A name that names its own drive or its own root ("D:x", "\\x") keeps it.
std::string PathFrom(std::string_view directory, std::string_view name) {
    return Utf8FromWide((HostPath(directory) / HostPath(name)).native());
}

}  // namespace crt
