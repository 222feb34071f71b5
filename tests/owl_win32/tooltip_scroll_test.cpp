// A tip shown over a resting pointer follows the contents as they scroll under it: it goes
// when its part leaves the pointer and stays while the part is still under it, as a move of
// the pointer would decide.
#include "platform/owl/application.h"
#include "platform/owl/scroller.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/testing/run_messages.h"
#include "platform/owl/win32/port_tooltip.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kTip = "  1: Return Silver Cup\n     to K\xF6ln";

// One part with a tip in the document, at (10, 10) to (60, 40).
class ScrolledTipWindow : public TWindow {
public:
    ScrolledTipWindow() : TWindow(nullptr) {
        Attr.W = 200;
        Attr.H = 150;
        Attr.Style |= WS_HSCROLL | WS_VSCROLL;
        Scroller = std::make_unique<TScroller>(this, 1, 1, 1000, 1000);
    }

    std::optional<owl::WindowTip> GetTooltip(const TPoint& point) override {
        const int x = Scroller->XPos();
        const int y = Scroller->YPos();
        const TRect part{10 - x, 10 - y, 60 - x, 40 - y};
        if (point.x < part.left || point.x >= part.right || point.y < part.top ||
            point.y >= part.bottom)
            return std::nullopt;
        return owl::WindowTip{kTip, part};
    }
};

TEST(TooltipScroll, APartScrolledFromUnderTheRestingPointerTakesItsTipAway) {
    TApplication app;
    ScrolledTipWindow window;
    ASSERT_TRUE(window.Create());
    window.ShowWindow(owl::SwShowNormal);
    ASSERT_EQ(WindowTooltipAt(window, {20, 20}), kTip);
    const HWND tooltip = TooltipOf(window.GetPort());
    ASSERT_NE(tooltip, nullptr);

    window.Scroller->ScrollTo(5, 5);  // the part still under the pointer
    RunMessagesFor(200);
    EXPECT_TRUE(IsWindowVisible(tooltip));

    window.Scroller->ScrollTo(100, 5);
    RunMessagesFor(200);
    EXPECT_FALSE(IsWindowVisible(tooltip));
}

}  // namespace
