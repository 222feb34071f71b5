// Reaching a port's window handle through the interface every port of the backend has.
#include "platform/owl/win32/window_handle.h"

#include "platform/owl/backend/window_port.h"
#include "platform/owl/window.h"

HWND HandleOf(const owl::WindowPort* port) {
    const auto* handle = dynamic_cast<const WindowHandle*>(port);
    return handle ? handle->Handle() : nullptr;
}

HWND HandleOf(const TWindow& window) {
    return HandleOf(window.GetPort());
}

HWND TopLevelOf(const owl::WindowPort* port) {
    const HWND handle = HandleOf(port);
    return handle ? GetAncestor(handle, GA_ROOT) : nullptr;
}
