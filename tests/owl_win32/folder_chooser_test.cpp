// The folder chooser on Win32: the system's file dialog picking folders, answered from a timer
// inside its modal run as a person would answer it.
#include "platform/owl/backend/folder_chooser.h"
#include "tests/owl_win32/scratch_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace {

// The button the timer presses once the chooser shows.
int pressed = IDCANCEL;
std::wstring caption;

BOOL CALLBACK PressIn(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (!IsWindowVisible(window) || lstrcmpW(name, L"#32770") != 0)
        return TRUE;
    caption.resize(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(pressed, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, pressed)));
    return FALSE;
}

void CALLBACK Answer(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), PressIn, 0);
    if (!caption.empty())
        KillTimer(nullptr, timer);
}

std::optional<std::string> ChooseAnswered(int button, const std::string& start) {
    pressed = button;
    caption.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, Answer);
    const std::optional<std::string> chosen = owl::ChooseFolder(nullptr, "Game \xE4", start);
    KillTimer(nullptr, timer);
    return chosen;
}

TEST(Win32FolderChooserTest, GivesTheFolderItStartedInOrNothingWhenCancelled) {
    ScratchFolder folder;
    EXPECT_EQ(ChooseAnswered(IDOK, folder.Path()), folder.Path());
    EXPECT_EQ(caption, L"Game \u00E4") << "the title, cp1252";
    EXPECT_EQ(ChooseAnswered(IDCANCEL, folder.Path()), std::nullopt);
}

}  // namespace
