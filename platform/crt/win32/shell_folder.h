// A folder of the Windows shell (the profile, Program Files, the roaming application data).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace crt {

// Its path in UTF-8; nullopt when the system has none for this user.
std::optional<std::string> ShellFolderPath(const GUID& id);

}  // namespace crt
