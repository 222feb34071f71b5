// The user's settings: a few key=value lines in one small file of the user's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crt {

// The value kept under `key`; nullopt when there is none, and when the settings file is
// missing, unreadable or damaged (a damaged file is read as if it were empty).
std::optional<std::string> ReadSetting(std::string_view key);

// Keeps `value` under `key` beside the other settings, replacing the whole file at once so it
// is never seen half-written; a damaged file is replaced by one holding this setting alone.
// False when the file cannot be written, and for a key or value that a line cannot hold
// (a key that is empty or holds '=', either holding a line end or a zero byte).
bool WriteSetting(std::string_view key, std::string_view value);

}  // namespace crt
