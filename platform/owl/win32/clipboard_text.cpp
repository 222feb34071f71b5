// The clipboard's text as CF_UNICODETEXT, converted from UTF-8.
#include "platform/owl/backend/toolkit.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/win32/windows_api.h"

#include <cstring>

namespace {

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
    const std::wstring wide = crt::WideFromUtf8(utf8);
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

}  // namespace owl
