// The window operations of a port on its handle that the window side's ports do inline.
#include "platform/owl/win32/handle_port.h"

#include "platform/owl/messages.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window_styles.h"

namespace handle_port {

// Guards each window operation with the same test, so that on a null or destroyed handle the
// queries answer false and the actions do nothing.
bool Exists(HWND window) {
    return window && IsWindow(window);
}

bool IsTopLevel(HWND window) {
    return Exists(window) && !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
}

bool Show(HWND window, int cmdShow) {
    // ShowWindow tells whether the window was visible before, so false does not mean failure.
    return Exists(window) && ShowWindow(window, cmdShow) != 0;
}

void Close(HWND window) {
    // Sent, not posted: the window has handled the message, and may be gone, when this returns.
    if (Exists(window))
        SendMessageW(window, WM_CLOSE, 0, 0);
}

void Invalidate(HWND window) {
    if (Exists(window))
        ::InvalidateRect(window, nullptr, TRUE);
}

void Post(HWND window, const TMessage& message) {
    if (Exists(window))
        PostMessageW(window, message.Msg, message.Param1, message.Param2);
}

void SetFocus(HWND window) {
    if (Exists(window))
        ::SetFocus(window);
}

}  // namespace handle_port
