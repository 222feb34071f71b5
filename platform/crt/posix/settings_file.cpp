// The settings file in the XDG configuration folder: $XDG_CONFIG_HOME/zarvik, else
// ~/.config/zarvik.
#include "platform/crt/settings_file.h"

#include "platform/crt/known_folder.h"
#include "platform/crt/posix/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace

std::optional<fs::path> SettingsFolder() {
    if (const auto configHome = AbsoluteFromEnvironment("XDG_CONFIG_HOME"))
        return *configHome / "zarvik";
    if (const auto home = KnownFolderPath(KnownFolder::Home))
        return fs::path(*home) / ".config" / "zarvik";
    return std::nullopt;
}

std::optional<std::string> ReadSettingsFile() {
    const auto path = SettingsFilePath();
    if (!path)
        return std::nullopt;
    // Non-blocking, so a pipe put in the file's place does not hold the program up.
    const FileDescriptor file(open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    // One byte past the limit tells a file that is too long from one that just fits.
    if (!file.valid() || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !ReadAtMost(file.get(), kSettingsByteLimit + 1, bytes) || bytes.size() > kSettingsByteLimit)
        return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace crt
