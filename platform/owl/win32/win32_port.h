// The operations every port has, over its window; a kind of port derives from this with its
// own interface and makes its window at the end of its constructor.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/messages.h"
#include "platform/owl/win32/win32_window.h"
#include "platform/owl/window_styles.h"

#include <string_view>

namespace win32_port {
void SetTitle(HWND hwnd, std::string_view text);
TRect ClientRect(HWND hwnd);
void Move(HWND hwnd, int x, int y, int width, int height);
void InvalidateRect(HWND hwnd, const TRect& rect);
bool HoldsFocus(HWND hwnd);
void ScrollClient(HWND hwnd, int dx, int dy);
void SetScrollBar(HWND hwnd, owl::ScrollAxis axis, int range, int page, int position);
void ShowScrollBar(HWND hwnd, owl::ScrollAxis axis, bool shown);
}  // namespace win32_port

template <class Interface> class Win32Port : public Interface, public Win32Window {
public:
    using Win32Window::Win32Window;

    bool Exists() const override { return Handle() != nullptr; }
    bool IsTopLevel() const override {
        return Exists() && !(GetWindowLongW(Handle(), GWL_STYLE) & WS_CHILD);
    }
    void SetTitle(std::string_view text) override { win32_port::SetTitle(Handle(), text); }
    TRect ClientRect() const override { return win32_port::ClientRect(Handle()); }
    void Move(int x, int y, int width, int height) override {
        win32_port::Move(Handle(), x, y, width, height);
    }
    bool Show(int cmdShow) override { return Exists() && ShowWindow(Handle(), cmdShow); }
    void Close() override {
        if (Exists())
            SendMessageW(Handle(), WM_CLOSE, 0, 0);
    }
    void Invalidate() override {
        if (Exists())
            ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    void InvalidateRect(const TRect& rect) override { win32_port::InvalidateRect(Handle(), rect); }
    void Post(const TMessage& message) override {
        PostMessageW(Handle(), message.Msg, message.Param1, message.Param2);
    }
    void SetFocus() override {
        if (Exists())
            ::SetFocus(Handle());
    }
    bool HasFocus() const override { return win32_port::HoldsFocus(Handle()); }
    void ScrollClient(int dx, int dy) override { win32_port::ScrollClient(Handle(), dx, dy); }
    void SetScrollBar(owl::ScrollAxis axis, int range, int page, int position) override {
        win32_port::SetScrollBar(Handle(), axis, range, page, position);
    }
    void ShowScrollBar(owl::ScrollAxis axis, bool shown) override {
        win32_port::ShowScrollBar(Handle(), axis, shown);
    }
    void SizeWishChanged() override {
        if (Exists())
            SendMessageW(GetParent(Handle()), kSizeWishChanged, 0, 0);
    }
};
