// Where the settings file lives, one implementation per operating system.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace crt {

// A settings file larger than this is damaged: it holds a handful of short lines.
constexpr std::size_t kSettingsByteLimit = 64 * 1024;

// The folder that holds the settings file, one implementation per operating system; nullopt
// when the user has no configuration folder.
std::optional<std::filesystem::path> SettingsFolder();

// The path of the settings file, in UTF-8; nullopt when there is no folder for it.
std::optional<std::string> SettingsFilePath();

// Makes the folders that hold the settings file; false when they cannot be made.
bool MakeSettingsFolder();

// The bytes of the settings file; nullopt when it is missing, is not a plain file, cannot be
// read, or is larger than kSettingsByteLimit. Never waits on a pipe or device in its place.
std::optional<std::string> ReadSettingsFile();

}  // namespace crt
