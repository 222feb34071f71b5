// The operations every port has, over its window's handle: a kind of port derives from
// HandlePort with its own interface and says which window it is.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/win32/window_handle.h"

namespace handle_port {
bool Exists(HWND window);
bool IsTopLevel(HWND window);
void SetTitle(HWND window, std::string_view text);
TRect ClientRect(HWND window);
void Move(HWND window, int x, int y, int width, int height);
bool Show(HWND window, int cmdShow);
void Close(HWND window);
void InvalidateRect(HWND window, const TRect* rect);
void Post(HWND window, const TMessage& message);
void SetFocus(HWND window);
bool HasFocus(HWND window);
}  // namespace handle_port

// Dialogs and their controls have no scroll bars of the framework's and no wished size: those
// operations do nothing.
template <class Interface> class HandlePort : public Interface, public WindowHandle {
public:
    bool Exists() const override { return handle_port::Exists(Handle()); }
    bool IsTopLevel() const override { return handle_port::IsTopLevel(Handle()); }
    void SetTitle(std::string_view text) override { handle_port::SetTitle(Handle(), text); }
    TRect ClientRect() const override { return handle_port::ClientRect(Handle()); }
    void Move(int x, int y, int width, int height) override {
        handle_port::Move(Handle(), x, y, width, height);
    }
    bool Show(int cmdShow) override { return handle_port::Show(Handle(), cmdShow); }
    void Close() override { handle_port::Close(Handle()); }
    void Invalidate() override { handle_port::InvalidateRect(Handle(), nullptr); }
    void InvalidateRect(const TRect& rect) override {
        handle_port::InvalidateRect(Handle(), &rect);
    }
    void Post(const TMessage& message) override { handle_port::Post(Handle(), message); }
    void SetFocus() override { handle_port::SetFocus(Handle()); }
    bool HasFocus() const override { return handle_port::HasFocus(Handle()); }
    void ScrollClient(int, int) override {}
    void SetScrollBar(owl::ScrollAxis, int, int, int) override {}
    void ShowScrollBar(owl::ScrollAxis, bool) override {}
    void SizeWishChanged() override {}
};
