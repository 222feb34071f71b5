// File names as the core keeps them (UTF-8 bytes) against paths of the host's file system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace crt {

std::filesystem::path HostPath(std::string_view name);

// The last component of a host path, as the core keeps names.
std::string NameOf(const std::filesystem::path& path);

}  // namespace crt
