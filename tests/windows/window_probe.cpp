// window-probe: finds and works the program's windows from outside, as the system sees them,
// for the window checks under Wine. Texts come and go in UTF-8.
//   window-probe CLASS CAPTION-PREFIX SECONDS   waits until the window's caption begins with
//                                               the prefix; prints the caption and the outer
//                                               rectangle as "left top width height"
//   window-probe --close CLASS                  asks the window to close, as its close box does
//   window-probe --menu CLASS LETTERS           works the window's menu as Alt and the
//                                               underlined LETTERS do ("fa": File, Save As)
//   window-probe --answer CAPTION BUTTON SECONDS [NAME [TYPE]]
//                                               waits for a dialog with that caption; prints
//                                               a message box's text, types NAME into a file
//                                               dialog's name field and picks its file TYPE,
//                                               then presses the button of that id and
//                                               waits until the dialog has gone
#include <windows.h>

#include <dlgs.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr UINT kAnswerMilliseconds = 10000;
constexpr int kMessageTextId = 0xFFFF;  // the static text of the system's message box

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.pop_back();
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Waits up to `seconds` for a top-level window of the class (any, when null) whose caption
// passes `fits`.
template <typename Fits> HWND WaitFor(const wchar_t* windowClass, Fits fits, int seconds) {
    for (int waited = 0; waited <= seconds * 10; ++waited) {
        for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, nullptr); window;
             window = FindWindowExW(nullptr, window, windowClass, nullptr)) {
            if (IsWindowVisible(window) && fits(TextOf(window)))
                return window;
        }
        Sleep(100);
    }
    return nullptr;
}

int Probe(const std::wstring& windowClass, const std::wstring& prefix, int seconds) {
    const HWND window = WaitFor(
        windowClass.c_str(),
        [&](const std::wstring& caption) { return caption.starts_with(prefix); }, seconds);
    if (!window) {
        std::fprintf(stderr, "window-probe: no window of class %s with that caption\n",
                     Utf8(windowClass).c_str());
        return 1;
    }
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%s\n%ld %ld %ld %ld\n", Utf8(TextOf(window)).c_str(), r.left, r.top,
                r.right - r.left, r.bottom - r.top);
    return 0;
}

// The menu worked from the keyboard as a person works it: Alt pressed and let go, which
// selects the bar without opening a pop-up, then the items' underlined letters. The window's
// own menu loop reads them from its queue, in order, and sends the chosen item's command.
int ChooseFromMenu(const std::wstring& windowClass, const std::wstring& letters) {
    const HWND window = FindWindowW(windowClass.c_str(), nullptr);
    bool posted = window && PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
    for (const wchar_t letter : letters)
        posted = posted && PostMessageW(window, WM_CHAR, letter, 1);
    return posted ? 0 : 1;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerMilliseconds, &result);
    return static_cast<LRESULT>(result);
}

// The file dialog's name field (a combo box in the explorer style, else an edit) and its list
// of types, worked as a person does: the name typed, a type picked from the list. False when
// the dialog has no such field or type.
bool FillIn(HWND dialog, const std::wstring& name, const std::wstring& type) {
    const HWND combo = GetDlgItem(dialog, cmb13);
    const HWND field = combo ? combo : GetDlgItem(dialog, edt1);
    if (!field)
        return false;
    Send(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (type.empty())
        return true;
    const HWND types = GetDlgItem(dialog, cmb1);
    const LRESULT index = types ? Send(types, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(type.c_str()))
                                : CB_ERR;
    if (index == CB_ERR)
        return false;
    Send(types, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (const int code : {CBN_SELCHANGE, CBN_SELENDOK})
        Send(dialog, WM_COMMAND, MAKEWPARAM(cmb1, code), reinterpret_cast<LPARAM>(types));
    return true;
}

int Answer(const std::wstring& caption, int button, int seconds, const std::wstring& name,
           const std::wstring& type) {
    const HWND dialog = WaitFor(
        L"#32770", [&](const std::wstring& shown) { return shown == caption; }, seconds);
    const HWND control = dialog ? GetDlgItem(dialog, button) : nullptr;
    if (!control) {
        std::fprintf(stderr, "window-probe: no dialog %s with button %d\n", Utf8(caption).c_str(),
                     button);
        return 1;
    }
    if (const HWND text = GetDlgItem(dialog, kMessageTextId))
        std::printf("%s\n", Utf8(TextOf(text)).c_str());
    if (!name.empty() && !FillIn(dialog, name, type)) {
        std::fprintf(stderr, "window-probe: no name field or no file type %s in %s\n",
                     Utf8(type).c_str(), Utf8(caption).c_str());
        return 1;
    }
    // Posted as a person's click is: a dialog's modal loop sees its end only once a message
    // that it takes from its queue has ended it.
    PostMessageW(control, BM_CLICK, 0, 0);
    // Answered once it has gone, so the next step meets what comes after it.
    for (int waited = 0; waited <= seconds * 10 && IsWindow(dialog) && IsWindowVisible(dialog);
         ++waited)
        Sleep(100);
    return IsWindow(dialog) && IsWindowVisible(dialog) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string option = argc > 1 ? argv[1] : "";
    if (argc == 3 && option == "--close") {
        const HWND window = FindWindowW(Wide(argv[2]).c_str(), nullptr);
        return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (argc == 4 && option == "--menu")
        return ChooseFromMenu(Wide(argv[2]), Wide(argv[3]));
    if (argc >= 5 && argc <= 7 && option == "--answer")
        return Answer(Wide(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      argc > 5 ? Wide(argv[5]) : std::wstring(),
                      argc > 6 ? Wide(argv[6]) : std::wstring());
    if (argc == 4 && !option.starts_with("--"))
        return Probe(Wide(argv[1]), Wide(argv[2]), std::atoi(argv[3]));
    std::fputs("usage: window-probe CLASS CAPTION-PREFIX SECONDS | --close CLASS | --menu "
               "CLASS LETTERS | --answer CAPTION BUTTON SECONDS [NAME [TYPE]]\n",
               stderr);
    return 2;
}
