// The window operations of a port on its handle; a port whose window is gone ignores them.
#include "platform/owl/win32/handle_port.h"

#include "platform/owl/messages.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window_styles.h"

namespace handle_port {

bool Exists(HWND window) {
    return window && IsWindow(window);
}

bool IsTopLevel(HWND window) {
    return Exists(window) && !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
}

void SetTitle(HWND window, std::string_view text) {
    if (Exists(window))
        SetWindowTextW(window, WideFromCp1252(text).c_str());
}

TRect ClientRect(HWND window) {
    RECT client{};
    if (Exists(window))
        GetClientRect(window, &client);
    return {0, 0, client.right, client.bottom};
}

void Move(HWND window, int x, int y, int width, int height) {
    if (Exists(window))
        MoveWindow(window, x, y, width, height, TRUE);
}

bool Show(HWND window, int cmdShow) {
    return Exists(window) && ShowWindow(window, cmdShow) != 0;
}

void Close(HWND window) {
    if (Exists(window))
        SendMessageW(window, WM_CLOSE, 0, 0);
}

void InvalidateRect(HWND window, const TRect* rect) {
    if (!Exists(window))
        return;
    if (!rect) {
        ::InvalidateRect(window, nullptr, TRUE);
        return;
    }
    const RECT area{rect->left, rect->top, rect->right, rect->bottom};
    ::InvalidateRect(window, &area, TRUE);
}

void Post(HWND window, const TMessage& message) {
    if (Exists(window))
        PostMessageW(window, message.Msg, message.Param1, message.Param2);
}

void SetFocus(HWND window) {
    if (Exists(window))
        ::SetFocus(window);
}

bool HasFocus(HWND window) {
    const HWND focus = GetFocus();
    return Exists(window) && focus && (focus == window || IsChild(window, focus));
}

}  // namespace handle_port
