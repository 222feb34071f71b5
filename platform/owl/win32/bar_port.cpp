// A bar of gadgets: its window hands the pointer to the bar, paints as every window does, and
// shows each gadget's tooltip through the common controls' tooltip window.
#include "platform/owl/backend/frame_port.h"
#include "platform/owl/win32/bar_tooltip.h"

#include "platform/owl/win32/gdi_canvas.h"
#include "platform/owl/win32/win32_port.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/window_styles.h"

namespace {

constexpr UINT_PTR kTool = 1;  // the bar's one tool: the gadget under the pointer

TPoint PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

class BarPort : public Win32Port<owl::WindowPort>, public WishedSize {
public:
    BarPort(owl::BarEvents& bar, owl::WindowEvents& events, HWND parent)
        : Win32Port(events), Bar(bar) {
        CreateHandle(WindowClass::Bar, 0, parent);
        MakeTooltip();
    }

    ~BarPort() override {
        StopForwarding();
        if (Tooltip)
            DestroyWindow(Tooltip);
    }

    TSize Wished() const override { return Bar.GetDesiredSize(); }

    HWND TooltipWindow() const { return Tooltip; }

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
            ShowTipFor(std::nullopt);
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
            return Notified(*reinterpret_cast<NMHDR*>(lParam), result);
        default:
            return false;
        }
    }

private:
    void MakeTooltip() {
        Tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                  ProgramInstance(), nullptr);
        if (!Tooltip)
            return;
        TTTOOLINFOW tool = ToolInfo();
        SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }

    // One tool, with its text asked for as it shows; TTF_SUBCLASS lets the tooltip see the
    // pointer over the bar.
    TTTOOLINFOW ToolInfo() const {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = kTool;
        tool.rect = TipArea;
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        return tool;
    }

    void Pointed(const TPoint& point) {
        LastPointer = point;
        if (!Tracking) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
            Tracking = TrackMouseEvent(&track) != FALSE;
        }
        ShowTipFor(Bar.GadgetBoundsAt(point));
        Bar.MouseMove(point);
    }

    // The tool covers the gadget under the pointer; another gadget takes the tip shown away.
    void ShowTipFor(const std::optional<TRect>& gadget) {
        if (gadget == TipGadget || !Tooltip)
            return;
        TipGadget = gadget;
        const TRect bounds = gadget.value_or(TRect{});
        TipArea = {bounds.left, bounds.top, bounds.right, bounds.bottom};
        SendMessageW(Tooltip, TTM_POP, 0, 0);
        TTTOOLINFOW tool = ToolInfo();
        SendMessageW(Tooltip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }

    // Made when asked for, for the gadget under the pointer, so it always reads as the menu
    // reads now.
    bool Notified(const NMHDR& header, LRESULT& result) {
        if (header.hwndFrom != Tooltip || header.code != TTN_GETDISPINFOW)
            return false;
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        TipText = WideFromCp1252(Bar.TooltipAt(LastPointer));
        info.lpszText = TipText.data();
        info.hinst = nullptr;
        result = 0;
        return true;
    }

    owl::BarEvents& Bar;
    HWND Tooltip = nullptr;
    std::optional<TRect> TipGadget;  // the bounds of the gadget the tool covers
    RECT TipArea{};
    TPoint LastPointer;
    std::wstring TipText;
    bool Tracking = false;
};

}  // namespace

HWND TooltipOf(const owl::WindowPort* port) {
    const auto* bar = dynamic_cast<const BarPort*>(port);
    return bar ? bar->TooltipWindow() : nullptr;
}

namespace owl {

std::unique_ptr<WindowPort> MakeBarPort(BarEvents& bar, WindowEvents& events, WindowPort* parent) {
    return std::make_unique<BarPort>(bar, events, HandleOf(parent));
}

}  // namespace owl
