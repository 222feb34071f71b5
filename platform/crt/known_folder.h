// The folders of the system below which players install their games.
#pragma once

#include <optional>
#include <string>

namespace crt {

enum class KnownFolder {
    Home,             // the user's home directory (its profile folder on Windows)
    ProgramFilesX86,  // Windows: the folder of 32-bit programs
    SystemDrive,      // Windows: the root of the system's drive
};

// The host path of the folder; nullopt where the system has no such folder or it is unknown.
std::optional<std::string> KnownFolderPath(KnownFolder folder);

}  // namespace crt
