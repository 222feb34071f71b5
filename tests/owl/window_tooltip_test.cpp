// A window's tooltip: the text it gives for the part of its client area under the resting
// pointer, its lines kept, and none elsewhere.
#include "platform/owl/application.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <gtest/gtest.h>

namespace {

class TippedWindow : public TWindow {
public:
    using TWindow::TWindow;
    std::optional<owl::WindowTip> GetTooltip(const TPoint& point) override {
        const TRect part{10, 10, 60, 40};
        if (point.x < part.left || point.x >= part.right || point.y < part.top ||
            point.y >= part.bottom)
            return std::nullopt;
        return owl::WindowTip{"  1: Return Silver Cup\n     to K\xF6ln", part};
    }
};

TEST(WindowTooltip, ShowsTheTextOfThePartUnderThePointer) {
    TApplication app;
    TippedWindow window(nullptr);
    window.Attr.W = 200;
    window.Attr.H = 150;
    ASSERT_TRUE(window.Create());
    window.ShowWindow(owl::SwShowNormal);
    EXPECT_EQ(WindowTooltipAt(window, {20, 20}), "  1: Return Silver Cup\n     to K\xF6ln");
    EXPECT_EQ(WindowTooltipAt(window, {120, 100}), "");
}

}  // namespace
