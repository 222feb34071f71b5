// The known folders on Windows: the user's profile, Program Files (x86) and the system drive.
#include "platform/crt/known_folder.h"

#include "platform/crt/win32/shell_folder.h"
#include "platform/crt/win32/wide_text.h"

#include <knownfolders.h>
#include <windows.h>

namespace crt {
namespace {

// "C:\" of the Windows folder "C:\Windows"; the trailing backslash keeps "C:" from meaning the
// current directory of that drive.
std::optional<std::string> SystemDrivePath() {
    wchar_t windows[MAX_PATH + 1] = {};
    const UINT length = GetSystemWindowsDirectoryW(windows, MAX_PATH + 1);
    if (length < 3 || length > MAX_PATH || windows[1] != L':')
        return std::nullopt;
    return Utf8FromWide(std::wstring_view(windows, 2)) + "\\";
}

}  // namespace

std::optional<std::string> KnownFolderPath(KnownFolder folder) {
    switch (folder) {
    case KnownFolder::Home:
        return ShellFolderPath(FOLDERID_Profile);
    case KnownFolder::ProgramFilesX86:
        return ShellFolderPath(FOLDERID_ProgramFilesX86);
    case KnownFolder::SystemDrive:
        return SystemDrivePath();
    }
    return std::nullopt;
}

}  // namespace crt
