// A bar of gadgets: its window hands the pointer to the bar, paints as every window does, and
// shows each gadget's tooltip through the common controls' tooltip window.
#include "platform/owl/backend/frame_port.h"

#include "platform/owl/win32/gdi_canvas.h"
#include "platform/owl/win32/pointer_tip.h"
#include "platform/owl/win32/win32_port.h"
#include "platform/owl/window_styles.h"

namespace {

TPoint PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

class BarPort : public Win32Port<owl::WindowPort>, public WishedSize, public TipOwner {
public:
    BarPort(owl::BarEvents& bar, owl::WindowEvents& events, HWND parent)
        : Win32Port(events), Bar(bar) {
        CreateHandle(WindowClass::Bar, 0, parent);
        Tip = std::make_unique<PointerTip>(Handle());
    }

    ~BarPort() override {
        StopForwarding();
        Tip.reset();
    }

    TSize Wished() const override { return Bar.GetDesiredSize(); }

    HWND TooltipWindow() const override { return Tip->Window(); }

protected:
    bool OnWindowMessage(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) override {
        switch (msg) {
        case WM_PAINT:
            PaintWindow(Handle(), [this](owl::Canvas& canvas, const TRect& area) {
                Events.OnPaint(canvas, area);
            });
            return true;
        case WM_MOUSEMOVE:
            Pointed(PointOf(lParam));
            return false;
        case WM_MOUSELEAVE:
            Tracking = false;
            Tip->Cover(std::nullopt);
            Bar.MouseLeave();
            return false;
        case WM_LBUTTONDOWN:
            SetCapture(Handle());
            Bar.LButtonDown(PointOf(lParam));
            return false;
        case WM_LBUTTONUP:
            if (GetCapture() == Handle())
                ReleaseCapture();
            Bar.LButtonUp(PointOf(lParam));
            return false;
        case WM_NOTIFY:
            // Made when asked for, for the gadget under the pointer, so it always reads as the
            // menu reads now.
            return Tip->Answer(
                *reinterpret_cast<NMHDR*>(lParam), [this] { return Bar.TooltipAt(LastPointer); },
                result);
        default:
            return false;
        }
    }

private:
    // The tool covers the gadget under the pointer.
    void Pointed(const TPoint& point) {
        LastPointer = point;
        if (!Tracking) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
            Tracking = TrackMouseEvent(&track) != FALSE;
        }
        Tip->Cover(Bar.GadgetBoundsAt(point));
        Bar.MouseMove(point);
    }

    owl::BarEvents& Bar;
    std::unique_ptr<PointerTip> Tip;
    TPoint LastPointer;
    bool Tracking = false;
};

}  // namespace

namespace owl {

std::unique_ptr<WindowPort> MakeBarPort(BarEvents& bar, WindowEvents& events, WindowPort* parent) {
    return std::make_unique<BarPort>(bar, events, HandleOf(parent));
}

}  // namespace owl
