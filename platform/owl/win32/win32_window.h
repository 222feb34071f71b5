// A window of the system behind a port: its handle, its window class, and the one window
// procedure that gives each message to the kind of port first and then to the framework.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/size.h"
#include "platform/owl/win32/window_handle.h"

#include "platform/owl/win32/windows_api.h"

// The window classes of the backend, each registered on first use.
enum class WindowClass { Scrolled, Frame, Bar };

// A window's wished size changed: sent to its parent, which lays its children out again.
constexpr UINT kSizeWishChanged = WM_APP + 0x31;

class Win32Window : public WindowHandle {
public:
    explicit Win32Window(owl::WindowEvents& events) : Events(events) {}
    // Destroys the window, if the system has not, telling the framework nothing of it.
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    HWND Handle() const override { return Hwnd; }

protected:
    // Made once the port is whole: messages reach the framework only after this returns. Inside
    // the parent, or, owned, a window of its own that the parent's top-level window owns.
    void CreateHandle(WindowClass windowClass, DWORD style, HWND parent, bool owned = false);
    // What a port's destructor does first: its window tells the framework nothing more.
    void StopForwarding() { Forwarding = false; }
    // A message the kind of port answers itself, with its result; false lets it go on to the
    // framework and then to the system's default handling.
    virtual bool OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The framework's handling, then the system's if the framework asks for it.
    LRESULT Forward(UINT msg, WPARAM wParam, LPARAM lParam);

    owl::WindowEvents& Events;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT msg, WPARAM wParam, LPARAM lParam);

    HWND Hwnd = nullptr;
    bool Forwarding = false;
};

// The instance whose resources and window classes the backend uses: the program's.
HINSTANCE ProgramInstance();

// A window whose wished size its parent asks for when it lays it out: a bar of gadgets.
class WishedSize {
public:
    virtual TSize Wished() const = 0;

protected:
    ~WishedSize() = default;
};
