// The settings file in the user's roaming application data: %APPDATA%\Zarvik\settings.
#include "platform/crt/settings_file.h"

#include "platform/crt/win32/scoped_handle.h"
#include "platform/crt/win32/shell_folder.h"
#include "platform/crt/win32/wide_text.h"

#include <knownfolders.h>
#include <windows.h>

#include <filesystem>

namespace crt {
namespace {

namespace fs = std::filesystem;

// Appends chunks until a read succeeds with 0 bytes, which marks the end of the file. The limit is
// tested before each append, so `bytes` never grows past kSettingsByteLimit, while a file of
// exactly that size still passes.
bool ReadAll(HANDLE file, std::string& bytes) {
    char chunk[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr) ||
            bytes.size() + got > kSettingsByteLimit)
            return false;
        if (got == 0)
            return true;
        bytes.append(chunk, got);
    }
}

}  // namespace

std::optional<fs::path> SettingsFolder() {
    const auto appData = ShellFolderPath(FOLDERID_RoamingAppData);
    if (!appData)
        return std::nullopt;
    // Back to UTF-16 first: a path built straight from the narrow string would be read in the ANSI
    // code page, not as UTF-8.
    return fs::path(WideFromUtf8(*appData)) / L"Zarvik";
}

// A missing file, a folder, a failed read and a file over the limit all give nullopt; an empty
// file gives an empty string.
std::optional<std::string> ReadSettingsFile() {
    const auto path = SettingsFilePath();
    if (!path)
        return std::nullopt;
    const FileHandle file(CreateFileW(WideFromUtf8(*path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only a file on a disk: a pipe or device in its place would hold the program up.
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    std::string bytes;
    if (!GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !ReadAll(file.get(), bytes))
        return std::nullopt;
    return bytes;
}

}  // namespace crt
