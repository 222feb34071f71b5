// The clipboard's text as CF_UNICODETEXT, converted from and to UTF-8.
#include "platform/owl/backend/toolkit.h"

#include "platform/owl/win32/windows_api.h"

#include <cstring>

namespace {

std::wstring WideFromUtf8(std::string_view text) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string Utf8FromWide(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

// The clipboard keeps data only from a window that owns it: a message-only window of the
// program's, made on first use.
HWND ClipboardOwner() {
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                              nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

}  // namespace

namespace owl {

bool SetClipboardText(std::string_view utf8) {
    const std::wstring wide = WideFromUtf8(utf8);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    void* data = GlobalLock(memory);
    std::memcpy(data, wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(ClipboardOwner())) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);  // the clipboard took it only if it was placed
    return placed;
}

std::string ClipboardText() {
    if (!OpenClipboard(ClipboardOwner()))
        return {};
    std::string text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = Utf8FromWide(data);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace owl
