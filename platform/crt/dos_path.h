// DOS-style relative paths (".\SAVES\DKSAVE3.SAV") mapped onto the host file system.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace crt {

// The host path of an existing entry named by a relative DOS path, each component matched
// case-insensitively (DOS and DOSBox write upper-case names). Refuses absolute paths and "..":
// nullopt then, and when a component does not exist. A symbolic link counts as no entry, so
// every path stays inside the current directory: a link named SAVES or like a save game is
// neither read nor listed, copied or deleted, and nothing is followed to where it points.
std::optional<std::filesystem::path> ResolveDosPath(std::string_view dosPath);

// Like ResolveDosPath for the directory part; the last component is kept as written when no
// entry of that name exists yet, so a new file can be created there.
std::optional<std::filesystem::path> ResolveDosTarget(std::string_view dosPath);

// The host path of an existing directory, "." included for the current one.
std::optional<std::filesystem::path> ResolveDosDirectory(std::string_view dosPath);

}  // namespace crt
