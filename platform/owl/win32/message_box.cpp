// Message boxes are the system's own, owned by the owner's top-level window, their texts
// given in UTF-8.
#include "platform/crt/win32/wide_text.h"
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/win32/window_handle.h"

int owl::ShowMessageBox(const WindowPort* owner, std::string_view text, std::string_view caption,
                        unsigned type) {
    // The framework's MB_* values are the system's.
    return MessageBoxW(TopLevelOf(owner), crt::WideFromUtf8(text).c_str(),
                       crt::WideFromUtf8(caption).c_str(), type);
}
