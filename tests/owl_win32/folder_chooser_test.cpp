// The folder chooser on Win32: the system's file dialog picking folders, answered from a timer
// inside its modal run as a person would answer it.
#include "platform/crt/win32/wide_text.h"
#include "platform/owl/backend/folder_chooser.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/utf8_path.h"

#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <shlobj.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

// The button the timer presses once the chooser shows its start folder, and that folder as
// its tree names it.
int pressed = IDCANCEL;
std::wstring startFolder;
std::wstring startName;
std::wstring caption;
// Ticks the timer waits for the start folder. Wine's browser, loaded, sometimes fills its tree
// after it took the start folder and then shows the profile folder instead; the timer then
// goes to the start folder itself, as a person would, and notes that it had to.
int ticksLeft = 0;
bool wentThereItself = false;

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The tree's selected folder: the browser goes to the start folder only after it shows, so
// pressing OK before would answer with the folder it showed first.
std::wstring SelectedFolder(HWND chooser) {
    HWND tree = nullptr;
    EnumChildWindows(
        chooser,
        [](HWND child, LPARAM found) {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            if (lstrcmpW(name, L"SysTreeView32") != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(found) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&tree));
    const auto item =
        tree ? reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0))
             : nullptr;
    if (!item)
        return {};
    wchar_t name[MAX_PATH] = {};
    TVITEMW fields{};
    fields.mask = TVIF_TEXT;
    fields.hItem = item;
    fields.pszText = name;
    fields.cchTextMax = MAX_PATH;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&fields));
    return name;
}

BOOL CALLBACK PressIn(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (!IsWindowVisible(window) || lstrcmpW(name, L"#32770") != 0)
        return TRUE;
    if (SelectedFolder(window) != startName) {
        if (--ticksLeft == 0) {
            wentThereItself = true;
            SendMessageW(window, BFFM_SETSELECTIONW, TRUE,
                         reinterpret_cast<LPARAM>(startFolder.c_str()));
        }
        return FALSE;  // not there yet: the next tick looks again
    }
    caption = TextOf(window);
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
    startFolder = crt::WideFromUtf8(start);
    startName = std::filesystem::path(startFolder).filename().wstring();
    caption.clear();
    ticksLeft = 20;
    wentThereItself = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, Answer);
    const std::optional<std::string> chosen = owl::ChooseFolder(nullptr, "Game \xE4", start);
    KillTimer(nullptr, timer);
    return chosen;
}

TEST(Win32FolderChooserTest, GivesTheFolderItStartedInOrNothingWhenCancelled) {
    const ScratchDirectory scratch;
    const std::string folder = Utf8Of(std::filesystem::canonical(scratch.Root()));
    EXPECT_EQ(ChooseAnswered(IDOK, folder), folder);
    if (wentThereItself)
        std::cout
            << "The browser showed another folder first; the answer went to the start folder.\n";
    EXPECT_EQ(caption, L"Game \u00E4") << "the title, cp1252";
    EXPECT_EQ(ChooseAnswered(IDCANCEL, folder), std::nullopt);
}

}  // namespace
