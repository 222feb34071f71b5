// The settings file's path and folder, over the folder each operating system names.
#include "platform/crt/settings_file.h"

#include <system_error>

namespace crt {

namespace fs = std::filesystem;

std::optional<std::string> SettingsFilePath() {
    const auto folder = SettingsFolder();
    if (!folder)
        return std::nullopt;
    // UTF-8 on every system: on POSIX the path's own bytes, on Windows its wide name converted.
    const std::u8string path = (*folder / "settings").u8string();
    return std::string(path.begin(), path.end());
}

bool MakeSettingsFolder() {
    const auto folder = SettingsFolder();
    std::error_code error;
    if (!folder)
        return false;
    fs::create_directories(*folder, error);
    return fs::is_directory(*folder, error);
}

}  // namespace crt
