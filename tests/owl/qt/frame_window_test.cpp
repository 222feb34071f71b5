// The frame: caption, creation rectangle, the client filling it, and what the client is told
// when the frame is minimized and restored.
#include "platform/owl/application.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts with a live frame and a recording client: the fixture builds both, starts the
// application and runs the loop until it is idle, so the sizes of creation are already in the log.
// A test then acts on the frame, runs the loop again and reads either the client's log or the Qt
// widget behind the frame. Clear the log right before the action under test, or earlier entries
// may pass for its result.
class SizeLog : public TWithResponses<SizeLog, TWindow> {
public:
    static const TResponseTable<SizeLog> Responses;

    using TWithResponses::TWithResponses;
    std::vector<std::pair<unsigned, TSize>> Sizes;

    void EvSize(unsigned sizeType, const TSize& size) {
        Sizes.emplace_back(sizeType, size);
        TWindow::EvSize(sizeType, size);
    }
};

const TResponseTable<SizeLog> SizeLog::Responses = {EvSizeEntry<&SizeLog::EvSize>()};

class FrameTest : public testing::Test {
protected:
    FrameTest() {
        client = new SizeLog(nullptr);
        // The last argument turns on the menu selection tracking that the first test reads back.
        frame = new TDecoratedFrame(nullptr, "Zarvik", client, true);
        // The rectangle has to be set before Start, which creates the window from it.
        frame->Attr.X = 75;
        frame->Attr.Y = 50;
        frame->Attr.W = 650;
        frame->Attr.H = 450;
        app.SetMainWindow(frame);
        app.Start();
        app.RunUntilIdle();
    }

    QWidget& FrameWidget() { return *QtWidgetsOf(*frame)->Outer(); }

    TApplication app;
    SizeLog* client;
    TDecoratedFrame* frame;
};

TEST_F(FrameTest, OpensAtItsCreationRectangleWithTheClientFillingIt) {
    EXPECT_EQ(FrameWidget().frameGeometry().topLeft(), QPoint(75, 50));
    EXPECT_EQ(FrameWidget().size(), QSize(650, 450));
    EXPECT_EQ(client->GetClientRect(), (TRect{0, 0, 650, 450}));
    EXPECT_EQ(frame->GetClientWindow(), client);
    EXPECT_EQ(client->GetParent(), frame);
    EXPECT_TRUE(frame->TracksMenuSelection());
}

TEST_F(FrameTest, CaptionCrossesIntoQtAsCp1252) {
    EXPECT_EQ(FrameWidget().windowTitle(), "Zarvik");
    // The escape ends at r, which is no hexadecimal digit, so it is the single byte FC, the CP1252
    // code of ü.
    frame->SetCaption("Zarvik - DKSAVE3.SAV: J\xFCrgen");
    EXPECT_EQ(FrameWidget().windowTitle(), QString::fromUtf8("Zarvik - DKSAVE3.SAV: Jürgen"));
    EXPECT_EQ(frame->GetCaption(), "Zarvik - DKSAVE3.SAV: J\xFCrgen");
}

TEST_F(FrameTest, ClientIsToldOfMinimizeAndRestore) {
    client->Sizes.clear();
    frame->ShowWindow(owl::SwMinimize);
    app.RunUntilIdle();
    ASSERT_FALSE(client->Sizes.empty());
    EXPECT_EQ(client->Sizes.back().first, owl::SizeMinimized);

    client->Sizes.clear();
    frame->ShowWindow(owl::SwRestore);
    app.RunUntilIdle();
    ASSERT_FALSE(client->Sizes.empty());
    EXPECT_EQ(client->Sizes.back().first, owl::SizeRestored);
    // The restored client gets its full size back, not just the new size type.
    EXPECT_EQ(client->Sizes.back().second, (TSize{650, 450}));
}

TEST_F(FrameTest, ClientResizedWhileMinimizedHearsItAsMinimized) {
    frame->ShowWindow(owl::SwMinimize);
    app.RunUntilIdle();
    client->Sizes.clear();
    frame->MoveWindow(75, 50, 500, 300);
    app.RunUntilIdle();
    // Without this check an empty log would pass, because the loop below would compare nothing.
    ASSERT_FALSE(client->Sizes.empty());
    for (const auto& [type, size] : client->Sizes)
        EXPECT_EQ(type, owl::SizeMinimized);
}

}  // namespace
