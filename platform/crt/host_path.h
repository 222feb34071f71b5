// File names as the core keeps them (UTF-8 bytes) against paths of the host's file system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace crt {

std::filesystem::path HostPath(std::string_view name);

// The last component of a host path, as the core keeps names.
std::string NameOf(const std::filesystem::path& path);

// The path that `name` stands for when taken from within `directory`, as the system resolves
// it there: `name` itself when it is absolute.
std::string PathFrom(std::string_view directory, std::string_view name);

}  // namespace crt
