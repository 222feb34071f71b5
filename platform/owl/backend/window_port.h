// The backend's window: what the framework asks of a window of the window system, and what
// the window system tells the framework's window in return.
#pragma once

#include "platform/owl/message.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace owl {

class Canvas;

enum class ScrollAxis { Horizontal, Vertical };

// A tooltip for a part of a window: its text, cp1252 with a line feed between lines, and the
// part it belongs to, in client pixels.
struct WindowTip {
    std::string text;
    TRect part;
};

// What a port tells the window it belongs to; TWindow answers it.
class WindowEvents {
public:
    // A message from the window system or the queue; true when the window system's own
    // handling of it should follow.
    virtual bool OnMessage(const TMessage& message) = 0;
    // The client area needs painting; `area` is the part to paint, in client pixels.
    virtual void OnPaint(Canvas& canvas, const TRect& area) = 0;
    // The user moved a scroll bar (mouse or wheel) to the position.
    virtual void OnScroll(ScrollAxis axis, int position) = 0;
    // The tooltip for the point of the client area; none where there is none.
    virtual std::optional<WindowTip> OnTooltip(const TPoint& point) = 0;

protected:
    ~WindowEvents() = default;
};

// One window of the window system, made by one of the backend's Make...Port functions and
// owned by its TWindow. Destroying it destroys the window with everything inside it.
class WindowPort {
public:
    virtual ~WindowPort() = default;

    // False once the window system has destroyed the window (with its parent, say).
    virtual bool Exists() const = 0;
    virtual bool IsTopLevel() const = 0;
    // cp1252; shown in the caption of a top-level window.
    virtual void SetTitle(std::string_view text) = 0;
    // Left and top are 0.
    virtual TRect ClientRect() const = 0;
    // A point of the screen in client pixels.
    virtual TPoint ScreenToClient(const TPoint& screen) const = 0;
    // A top-level window: its outer rectangle, the window manager's frame included; a child:
    // its place in its parent's client area.
    virtual void Move(int x, int y, int width, int height) = 0;
    // A top-level window's outer rectangle as it stands when neither minimized nor maximized,
    // in screen pixels; a child's place in its parent's client area.
    virtual TRect RestoredRect() const = 0;
    // SW_* commands; whether the window was visible before.
    virtual bool Show(int cmdShow) = 0;
    // As the close box does: WM_CLOSE decides.
    virtual void Close() = 0;
    virtual void Invalidate() = 0;
    virtual void InvalidateRect(const TRect& rect) = 0;
    // OnMessage later, from the message loop, after what is being handled now.
    virtual void Post(const TMessage& message) = 0;
    // The keyboard focus to this window; its top-level window becomes the active one.
    virtual void SetFocus() = 0;
    // The keyboard focus is in this window or in a window inside it.
    virtual bool HasFocus() const = 0;

    // Scroll bars; windows without them ignore these. The contents move by the distance.
    virtual void ScrollClient(int dx, int dy) = 0;
    // The bar's positions run from 0 to the range.
    virtual void SetScrollBar(ScrollAxis axis, int range, int page, int position) = 0;
    // A shown bar takes its room from the client area, at once.
    virtual void ShowScrollBar(ScrollAxis axis, bool shown) = 0;

    // The window's wished size changed (a bar's gadgets); its parent lays it out again.
    virtual void SizeWishChanged() = 0;
};

// A window with a client area and scroll bars, for TWindow itself.
std::unique_ptr<WindowPort> MakeWindowPort(WindowEvents& events, WindowPort* parent);
// The same as a window of its own on the desktop, with a caption and a sizing border, owned by
// the owner's top-level window: it stays above that window and goes with it. Hidden until shown.
std::unique_ptr<WindowPort> MakeOwnedWindowPort(WindowEvents& events, WindowPort& owner);

}  // namespace owl
