// The operations every port has, over a window that the dialog manager or the common dialogs
// made (not a Win32Window of ours): a kind of port derives from HandlePort with its own
// interface and says which window it is.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/win32/win32_port.h"
#include "platform/owl/win32/window_handle.h"

// A port whose window is gone ignores these.
namespace handle_port {
bool Exists(HWND window);
bool IsTopLevel(HWND window);
bool Show(HWND window, int cmdShow);
void Close(HWND window);
void Invalidate(HWND window);
void Post(HWND window, const TMessage& message);
void SetFocus(HWND window);
}  // namespace handle_port

// Dialogs and their controls have no scroll bars of the framework's and no wished size: those
// operations do nothing.
template <class Interface> class HandlePort : public Interface, public WindowHandle {
public:
    bool Exists() const override { return handle_port::Exists(Handle()); }
    bool IsTopLevel() const override { return handle_port::IsTopLevel(Handle()); }
    void SetTitle(std::string_view text) override { win32_port::SetTitle(Handle(), text); }
    TRect ClientRect() const override { return win32_port::ClientRect(Handle()); }
    void Move(int x, int y, int width, int height) override {
        win32_port::Move(Handle(), x, y, width, height);
    }
    bool Show(int cmdShow) override { return handle_port::Show(Handle(), cmdShow); }
    void Close() override { handle_port::Close(Handle()); }
    void Invalidate() override { handle_port::Invalidate(Handle()); }
    void InvalidateRect(const TRect& rect) override { win32_port::InvalidateRect(Handle(), rect); }
    void Post(const TMessage& message) override { handle_port::Post(Handle(), message); }
    void SetFocus() override { handle_port::SetFocus(Handle()); }
    bool HasFocus() const override { return win32_port::HoldsFocus(Handle()); }
    void ScrollClient(int, int) override {}
    void SetScrollBar(owl::ScrollAxis, int, int, int) override {}
    void ShowScrollBar(owl::ScrollAxis, bool) override {}
    void SizeWishChanged() override {}
};
