// The operations every port has, over its window; a port whose window is gone ignores them.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/messages.h"
#include "platform/owl/win32/win32_window.h"
#include "platform/owl/win32/window_handle.h"

#include <string_view>

namespace win32_port {
bool Exists(HWND hwnd);
bool IsTopLevel(HWND hwnd);
void SetTitle(HWND hwnd, std::string_view text);
TRect ClientRect(HWND hwnd);
TPoint ScreenToClient(HWND hwnd, const TPoint& screen);
void Move(HWND hwnd, int x, int y, int width, int height);
TRect RestoredRect(HWND hwnd);
bool Show(HWND hwnd, int cmdShow);
void Close(HWND hwnd);
void Invalidate(HWND hwnd);
void InvalidateRect(HWND hwnd, const TRect& rect);
void Post(HWND hwnd, const TMessage& message);
void SetFocus(HWND hwnd);
bool HoldsFocus(HWND hwnd);
void ScrollClient(HWND hwnd, int dx, int dy);
void SetScrollBar(HWND hwnd, owl::ScrollAxis axis, int range, int page, int position);
void ShowScrollBar(HWND hwnd, owl::ScrollAxis axis, bool shown);
void SizeWishChanged(HWND hwnd);
}  // namespace win32_port

// A kind of port derives from this with its own interface and the side its window comes
// from: a Win32Window, of the backend's own classes, made at the end of the port's
// constructor; or a WindowHandle, a window that the dialog manager or a common dialog makes,
// which the port names.
template <class Interface, class Window = Win32Window>
class Win32Port : public Interface, public Window {
public:
    using Window::Window;

    bool Exists() const override { return win32_port::Exists(Hwnd()); }
    bool IsTopLevel() const override { return win32_port::IsTopLevel(Hwnd()); }
    void SetTitle(std::string_view text) override { win32_port::SetTitle(Hwnd(), text); }
    TRect ClientRect() const override { return win32_port::ClientRect(Hwnd()); }
    TPoint ScreenToClient(const TPoint& screen) const override {
        return win32_port::ScreenToClient(Hwnd(), screen);
    }
    void Move(int x, int y, int width, int height) override {
        win32_port::Move(Hwnd(), x, y, width, height);
    }
    TRect RestoredRect() const override { return win32_port::RestoredRect(Hwnd()); }
    bool Show(int cmdShow) override { return win32_port::Show(Hwnd(), cmdShow); }
    void Close() override { win32_port::Close(Hwnd()); }
    void Invalidate() override { win32_port::Invalidate(Hwnd()); }
    void InvalidateRect(const TRect& rect) override { win32_port::InvalidateRect(Hwnd(), rect); }
    void Post(const TMessage& message) override { win32_port::Post(Hwnd(), message); }
    void SetFocus() override { win32_port::SetFocus(Hwnd()); }
    bool HasFocus() const override { return win32_port::HoldsFocus(Hwnd()); }
    void ScrollClient(int dx, int dy) override { win32_port::ScrollClient(Hwnd(), dx, dy); }
    void SetScrollBar(owl::ScrollAxis axis, int range, int page, int position) override {
        win32_port::SetScrollBar(Hwnd(), axis, range, page, position);
    }
    void ShowScrollBar(owl::ScrollAxis axis, bool shown) override {
        win32_port::ShowScrollBar(Hwnd(), axis, shown);
    }
    void SizeWishChanged() override { win32_port::SizeWishChanged(Hwnd()); }

private:
    HWND Hwnd() const { return this->Handle(); }
};
