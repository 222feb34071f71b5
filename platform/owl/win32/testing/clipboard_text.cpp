// The clipboard's CF_UNICODETEXT in UTF-8.
#include "platform/owl/testing/clipboard_text.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/win32/windows_api.h"

// Opens, locks and copies, then undoes both; a failure at any step reads as empty text.
std::string ClipboardText() {
    if (!OpenClipboard(nullptr))
        return {};
    std::string text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = crt::Utf8FromWide(data);
            // The memory stays the clipboard's, so it is unlocked but not freed.
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}
