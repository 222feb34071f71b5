// The process's current directory, to which every game path is relative.
#pragma once

#include <optional>
#include <string>

namespace crt {

// nullopt when the current directory cannot be read (it was removed, or access was lost).
std::optional<std::string> CurrentDirectory();

bool ChangeDirectory(const std::string& path);

}  // namespace crt
