// A window with WS_POPUP and a parent is a window of its own that the parent's frame owns:
// Qt's window of its own, with the frame's widget for its parent.
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/window_styles.h"

#include <gtest/gtest.h>

namespace {

TEST(OwnedWindow, IsAHiddenWindowOfItsOwnWithTheFrameForOwner) {
    TApplication app;
    auto* frame = new TFrameWindow(nullptr, "Frame", new TWindow(nullptr));
    auto* owned = new TWindow(frame, "Owned");
    owned->Attr.Style = owl::WsPopup;
    ASSERT_TRUE(frame->Create());
    ASSERT_TRUE(owned->IsWindow());
    QWidget* outer = QtWidgetsOf(*owned)->Outer();
    EXPECT_TRUE(outer->isWindow());
    EXPECT_EQ(outer->parentWidget(), QtWidgetsOf(*frame)->Outer());
    EXPECT_EQ(outer->windowTitle(), "Owned");
    EXPECT_FALSE(outer->isVisible());
    EXPECT_FALSE(owned->ShowWindow(owl::SwShowNormal));
    EXPECT_TRUE(outer->isVisible());
    delete frame;  // the owned window goes with it
}

}  // namespace
