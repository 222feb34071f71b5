// A relative DOS path taken apart into its components, and the host's lookup of one of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crt {

// The components, "." left out; nullopt for an absolute path, a drive, or "..".
std::optional<std::vector<std::string>> SplitRelativeDosPath(std::string_view dosPath);

// The host path of the entry of `dir` that DOS would call `name`, spelled as the file system
// spells it; nullopt when there is none. One implementation per operating system.
std::optional<std::filesystem::path> FindDosEntry(const std::filesystem::path& dir,
                                                  std::string_view name);

}  // namespace crt
