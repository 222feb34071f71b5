// A window with WS_POPUP and a parent is a window of its own on the desktop that the parent's
// frame owns, with a caption and a sizing border.
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/window_styles.h"

#include <gtest/gtest.h>

namespace {

TEST(OwnedWindow, IsAHiddenWindowOfItsOwnWithTheFrameForOwner) {
    TApplication app;
    auto* frame = new TFrameWindow(nullptr, "Frame", new TWindow(nullptr));
    auto* owned = new TWindow(frame, "Owned");
    owned->Attr.Style = WS_POPUP;
    ASSERT_TRUE(frame->Create());
    const HWND handle = HandleOf(*owned);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(GetWindow(handle, GW_OWNER), HandleOf(*frame));
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    EXPECT_EQ(style & WS_CHILD, 0);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    EXPECT_FALSE(IsWindowVisible(handle));
    EXPECT_FALSE(owned->ShowWindow(SW_SHOWNORMAL));
    EXPECT_TRUE(IsWindowVisible(handle));
    delete frame;
    EXPECT_FALSE(IsWindow(handle));
}

}  // namespace
