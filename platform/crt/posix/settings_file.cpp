// The settings file in the XDG configuration folder: $XDG_CONFIG_HOME/zarvik, else
// ~/.config/zarvik.
#include "platform/crt/settings_file.h"

#include "platform/crt/known_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace crt {
namespace {

namespace fs = std::filesystem;

// An environment variable that names an absolute path; the XDG rules ignore a relative one.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return std::nullopt;
    return fs::path(value);
}

std::optional<fs::path> SettingsFolder() {
    if (const auto configHome = AbsoluteFromEnvironment("XDG_CONFIG_HOME"))
        return *configHome / "zarvik";
    if (const auto home = KnownFolderPath(KnownFolder::Home))
        return fs::path(*home) / ".config" / "zarvik";
    return std::nullopt;
}

bool ReadAll(int fd, std::string& bytes) {
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got == 0)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kSettingsByteLimit)
            return false;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<std::string> SettingsFilePath() {
    const auto folder = SettingsFolder();
    if (!folder)
        return std::nullopt;
    return (*folder / "settings").string();
}

bool MakeSettingsFolder() {
    const auto folder = SettingsFolder();
    std::error_code error;
    if (!folder)
        return false;
    fs::create_directories(*folder, error);
    return fs::is_directory(*folder, error);
}

std::optional<std::string> ReadSettingsFile() {
    const auto path = SettingsFilePath();
    if (!path)
        return std::nullopt;
    // Non-blocking, so a pipe put in the file's place does not hold the program up.
    const int fd = open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> result;
    struct stat info {};
    std::string bytes;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(fd, bytes))
        result = std::move(bytes);
    close(fd);
    return result;
}

}  // namespace crt
