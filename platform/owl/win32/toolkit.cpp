// The window system as Win32 runs it: the common controls, the message loop with idle time
// and the frames' menu keys, the keyboard's state and the screen's measures and colours.
#include "platform/owl/backend/toolkit.h"

#include "platform/owl/dc.h"
#include "platform/owl/system_metrics.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/win32/menu_keys.h"

#include "platform/owl/win32/windows_api.h"

namespace {

bool started = false;

class Win32Session : public owl::ToolkitSession {
public:
    Win32Session() {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        started = true;
    }
    ~Win32Session() override { started = false; }
};

void Dispatch(MSG& message) {
    if (TranslateFrameAccelerator(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int ScreenCaps(int index) {
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return 0;
    const int value = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    return value;
}

}  // namespace

namespace owl {

std::unique_ptr<ToolkitSession> StartToolkit() {
    if (started)
        return nullptr;
    return std::make_unique<Win32Session>();
}

// The loop is idle when nothing waits in the queue; then it waits for the next message.
int RunMessageLoop(const std::function<void()>& idle) {
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            Dispatch(message);
        }
        idle();
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void QuitMessageLoop(int status) {
    PostQuitMessage(status);
}

// A quit met here is left for the loop that waits for it.
bool DispatchPendingMessages() {
    bool handled = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        Dispatch(message);
        handled = true;
    }
    return handled;
}

// A program of the GUI subsystem has no console: started from a shortcut or a Command Prompt,
// its standard error leads nowhere.
bool StandardErrorIsSeen() {
    return false;
}

// The system keeps the key state in step with the messages taken from the queue.
bool IsKeyDown(unsigned virtualKey) {
    if (virtualKey != VK_SHIFT && virtualKey != VK_CONTROL && virtualKey != VK_MENU)
        return false;
    return (GetKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

int ScreenPixelsPerInchX() {
    return ScreenCaps(LOGPIXELSX);
}

int ScreenPixelsPerInchY() {
    return ScreenCaps(LOGPIXELSY);
}

TRect WorkAreaNear(const TRect& rect) {
    const RECT wanted{rect.left, rect.top, rect.right, rect.bottom};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return {};
    const RECT& area = monitor.rcWork;
    return {area.left, area.top, area.right, area.bottom};
}

int SmallIconSize() {
    return ::GetSystemMetrics(SM_CXSMICON);
}

}  // namespace owl
