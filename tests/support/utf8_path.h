// Host paths from and to the UTF-8 names the core keeps, the same bytes on POSIX and the wide
// names of Windows, so a test names any file as the program names it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path PathOf(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}
