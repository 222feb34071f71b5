// TWindow's own port: a child window, or one of its own owned by another, that paints through the
// framework and has scroll bars that the user moves with the mouse, its arrows and the wheel.
#include "platform/owl/messages.h"
#include "platform/owl/win32/gdi_canvas.h"
#include "platform/owl/win32/pointer_tip.h"
#include "platform/owl/win32/win32_port.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

namespace {

constexpr int kWheelNotch = 120;  // the wheel's delta for one notch
constexpr int kWheelLine = 16;    // positions per line the wheel scrolls

class ScrolledWindowPort : public Win32Port<owl::WindowPort>, public TipOwner {
public:
    ScrolledWindowPort(owl::WindowEvents& events, HWND parent, bool owned) : Win32Port(events) {
        // Without bars: showing one, or giving it a range to scroll, adds it.
        CreateHandle(WindowClass::Scrolled, WS_CLIPCHILDREN, parent, owned);
    }

    ~ScrolledWindowPort() override {
        StopForwarding();
        Tip.reset();
    }

    HWND TooltipWindow() const override { return Tip ? Tip->Window() : nullptr; }

    // The contents move under a resting pointer, which sends no move of its own.
    void ScrollClient(int dx, int dy) override {
        Win32Port::ScrollClient(dx, dy);
        PointerRests();
    }

protected:
    bool OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (msg) {
        case WM_PAINT:
            PaintWindow(Handle(), [this](owl::Canvas& canvas, const TRect& area) {
                Events.OnPaint(canvas, area);
            });
            return true;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lParam != 0)
                return false;  // a scroll-bar control's, not the window's own
            Scrolled(msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return true;
        case WM_MOUSEWHEEL:
            // The window may take the wheel itself; else its scroll bars follow it.
            if (Events.OnMessage({msg, wParam, lParam}))
                Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return true;
        case WM_LBUTTONDOWN:
            // The window keeps the pointer while the button is down, as a drag needs.
            SetFocus();
            SetCapture(Handle());
            return false;
        case WM_LBUTTONUP:
            ReleaseCapture();
            return false;
        case WM_MOUSEMOVE:
            Pointed({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return false;
        case WM_NOTIFY:
            return Tip &&
                   Tip->Answer(
                       *reinterpret_cast<NMHDR*>(lParam), [this] { return TipText; }, result);
        default:
            return false;
        }
    }

private:
    void Pointed(const TPoint& point) { Cover(Events.OnTooltip(point), false); }

    // The tip is asked for again where the pointer rests over the client area, so that a part
    // scrolled from under it takes its tip away.
    void PointerRests() {
        POINT at{};
        RECT client{};
        if (!Tip || !GetCursorPos(&at) || !::ScreenToClient(Handle(), &at) ||
            !GetClientRect(Handle(), &client) || !PtInRect(&client, at))
            return;
        Cover(Events.OnTooltip({at.x, at.y}), true);
    }

    // The tooltip window is made with the first tip the window has. A part that only moved
    // with the contents keeps the tip it shows.
    void Cover(std::optional<owl::WindowTip> tip, bool scrolled) {
        if (tip && !Tip)
            Tip = std::make_unique<PointerTip>(Handle());
        if (!Tip)
            return;
        if (scrolled && tip && tip->text == TipText)
            Tip->Follow(tip->part);
        else
            Tip->Cover(tip ? std::optional(tip->part) : std::nullopt);
        TipText = tip ? std::move(tip->text) : std::string();
    }

    // The position the user moved the bar to, within its range, reported as Qt's bars do:
    // the scroller follows and sets the bar.
    void Scrolled(int bar, WORD request) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        if (!GetScrollInfo(Handle(), bar, &info))
            return;
        const int page = static_cast<int>(info.nPage);
        int position = info.nPos;
        switch (request) {
        case SB_LINEUP:
            position -= 1;
            break;
        case SB_LINEDOWN:
            position += 1;
            break;
        case SB_PAGEUP:
            position -= std::max(page, 1);
            break;
        case SB_PAGEDOWN:
            position += std::max(page, 1);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
        }
        MoveBar(bar, position, info);
    }

    void MoveBar(int bar, int position, const SCROLLINFO& info) {
        const int last =
            std::max(info.nMin, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0));
        position = std::clamp(position, info.nMin, last);
        if (position == info.nPos)
            return;
        SetScrollPos(Handle(), bar, position, TRUE);
        Events.OnScroll(bar == SB_HORZ ? owl::ScrollAxis::Horizontal : owl::ScrollAxis::Vertical,
                        position);
    }

    // The wheel moves a shown bar by a few lines of text; the scroller follows the bar.
    void Wheel(int delta) {
        const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
        const int bar = (style & WS_VSCROLL) ? SB_VERT : (style & WS_HSCROLL) ? SB_HORZ : -1;
        if (bar < 0)
            return;
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        if (GetScrollInfo(Handle(), bar, &info))
            MoveBar(bar, info.nPos - delta * static_cast<int>(lines) * kWheelLine / kWheelNotch,
                    info);
    }

    std::unique_ptr<PointerTip> Tip;
    std::string TipText;
};

}  // namespace

namespace owl {

std::unique_ptr<WindowPort> MakeWindowPort(WindowEvents& events, WindowPort* parent) {
    return std::make_unique<ScrolledWindowPort>(events, HandleOf(parent), false);
}

std::unique_ptr<WindowPort> MakeOwnedWindowPort(WindowEvents& events, WindowPort& owner) {
    return std::make_unique<ScrolledWindowPort>(events, HandleOf(&owner), true);
}

}  // namespace owl
