// Every port of the Win32 backend is a window of the system: its handle, for owners, parents
// and the tests' actions.
#pragma once

#include "platform/owl/win32/windows_api.h"

class TWindow;

namespace owl {
class WindowPort;
}  // namespace owl

class WindowHandle {
public:
    // Null once the window is gone.
    virtual HWND Handle() const = 0;

protected:
    ~WindowHandle() = default;
};

// Null for no port, or one without a window.
HWND HandleOf(const owl::WindowPort* port);
HWND HandleOf(const TWindow& window);
// The top-level window that holds the port's window: the owner of what it shows modally.
HWND TopLevelOf(const owl::WindowPort* port);
