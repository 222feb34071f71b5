// window-probe: finds a top-level window of a window class, as the system sees it, for the
// window check under Wine.
//   window-probe CLASS CAPTION-PREFIX SECONDS   waits until the window's caption begins with
//                                               the prefix; prints the caption (UTF-8) and the
//                                               outer rectangle as "left top width height"
//   window-probe --close CLASS                  asks the window to close, as its close box does
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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

std::wstring CaptionOf(HWND window) {
    wchar_t text[512];
    const int length = GetWindowTextW(window, text, 512);
    return {text, static_cast<std::size_t>(length > 0 ? length : 0)};
}

int Probe(const std::wstring& windowClass, const std::wstring& prefix, int seconds) {
    for (int waited = 0; waited <= seconds * 10; ++waited) {
        const HWND window = FindWindowW(windowClass.c_str(), nullptr);
        const std::wstring caption = window ? CaptionOf(window) : std::wstring();
        if (window && caption.starts_with(prefix)) {
            RECT r{};
            GetWindowRect(window, &r);
            std::printf("%s\n%ld %ld %ld %ld\n", Utf8(caption).c_str(), r.left, r.top,
                        r.right - r.left, r.bottom - r.top);
            return 0;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "window-probe: no window of class %s with that caption\n",
                 Utf8(windowClass).c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--close") {
        const HWND window = FindWindowW(Wide(argv[2]).c_str(), nullptr);
        return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (argc != 4) {
        std::fputs("usage: window-probe CLASS CAPTION-PREFIX SECONDS | --close CLASS\n", stderr);
        return 2;
    }
    return Probe(Wide(argv[1]), Wide(argv[2]), std::atoi(argv[3]));
}
