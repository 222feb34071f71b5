// The backend's window classes and its window procedure.
#include "platform/owl/win32/win32_window.h"

#include "platform/owl/color.h"
#include "platform/owl/window_styles.h"

namespace {

const wchar_t* ClassName(WindowClass windowClass) {
    switch (windowClass) {
    case WindowClass::Frame:
        return L"ZarvikFrame";
    case WindowClass::Bar:
        return L"ZarvikBar";
    case WindowClass::Scrolled:
        break;
    }
    return L"ZarvikWindow";
}

// A window's background is erased before every paint in the theme's colour: the window colour
// for what shows text, the button face for bars and for the frame behind its children.
const wchar_t* Registered(WindowClass windowClass, WNDPROC procedure) {
    static bool done[3] = {};
    const auto index = static_cast<int>(windowClass);
    const wchar_t* name = ClassName(windowClass);
    if (done[index])
        return name;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // A bar's gadgets are laid out across its whole width: it paints anew when that changes.
    wc.style = windowClass == WindowClass::Bar ? CS_HREDRAW | CS_VREDRAW : 0;
    wc.lpfnWndProc = procedure;
    wc.hInstance = ProgramInstance();
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    const int background = windowClass == WindowClass::Scrolled ? COLOR_WINDOW : COLOR_BTNFACE;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    wc.lpszClassName = name;
    done[index] = RegisterClassExW(&wc) != 0;
    return name;
}

}  // namespace

HINSTANCE ProgramInstance() {
    return GetModuleHandleW(nullptr);
}

Win32Window::~Win32Window() {
    Forwarding = false;
    if (Hwnd) {
        SetWindowLongPtrW(Hwnd, GWLP_USERDATA, 0);
        DestroyWindow(Hwnd);
    }
}

void Win32Window::CreateHandle(WindowClass windowClass, DWORD style, HWND parent, bool owned) {
    // Without a parent, a window of its own on the desktop.
    const bool inside = parent && !owned;
    const DWORD placement = inside ? WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS : WS_OVERLAPPEDWINDOW;
    const HWND owner = owned && parent ? GetAncestor(parent, GA_ROOT) : parent;
    CreateWindowExW(0, Registered(windowClass, &Procedure), L"", style | placement, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, ProgramInstance(),
                    this);
    Forwarding = Hwnd != nullptr;
}

bool Win32Window::OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

LRESULT CALLBACK Win32Window::Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* window =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->Hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        window->Forwarding = false;
        window->Hwnd = nullptr;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return window->Receive(msg, wParam, lParam);
}

LRESULT Win32Window::Receive(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!Forwarding)
        return DefWindowProcW(Hwnd, msg, wParam, lParam);
    LRESULT result = 0;
    if (OnWindowMessage(msg, wParam, lParam, result))
        return result;
    return Forward(msg, wParam, lParam);
}

LRESULT Win32Window::Forward(UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = Hwnd;
    if (!Events.OnMessage({msg, wParam, lParam}))
        return 0;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
