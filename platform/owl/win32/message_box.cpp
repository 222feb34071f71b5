// Message boxes are the system's own, owned by the owner's top-level window.
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/window_handle.h"

int owl::ShowMessageBox(const WindowPort* owner, std::string_view text, std::string_view caption,
                        unsigned type) {
    // The framework's MB_* values are the system's.
    return MessageBoxW(TopLevelOf(owner), WideFromCp1252(text).c_str(),
                       WideFromCp1252(caption).c_str(), type);
}
