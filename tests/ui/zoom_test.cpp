// Zoom: the steps and their limits, and the view's fonts, lines and document following them.
#include "quest_view_fixture.h"

#include "platform/crt/settings.h"
#include "platform/owl/messages.h"
#include "platform/owl/mul_div.h"
#include "platform/owl/testing/input.h"
#include "res/resource_ids.h"
#include "ui/zoom.h"

namespace {

// Checks the zoom steps as plain functions, then through the view by command, wheel and direct
// calls. A change of zoom gives both fonts a new height and measures the lines again, which moves
// the line height, widest line and scroll range. The step is also written to the zoom setting,
// which a new DrawWindow takes up when constructed, so the last two tests build another window
// instead of restarting the program.
TEST(Zoom, StepsUpAndDownStopAtTheirEnds) {
    struct Case {
        int from, in, out;
    };
    // A value between steps goes to the next step in the direction asked, 105 to 110 or 100; one
    // outside the steps goes to the nearest end both ways, 10 to 50 and 1000 to 300.
    const Case cases[] = {
        {100, 110, 90},  {90, 100, 80}, {50, 67, 50},     {300, 300, 250},
        {105, 110, 100}, {10, 50, 50},  {1000, 300, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomedOut(c.from), c.out) << c.from;
    }
    EXPECT_TRUE(IsZoomStep(kNormalZoom));
    EXPECT_FALSE(IsZoomStep(105));
}

// The font height for nine points: 7200 is 72 points an inch times 100 per cent. At 96 pixels an
// inch and zoom 100 it is -900 * 96 / 7200 = -12; the minus sign asks for character height rather
// than cell height, as in a Windows LOGFONT.
int NinePointsAt(int zoom) {
    return owl::MulDiv(-9 * zoom, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 7200);
}

TEST_F(QuestViewTest, ZoomScalesBothFontsAndMeasuresTheLinesAgain) {
    WriteSave("3", gamewriter::AnnaSave());
    Start(300, 200);
    const int lineHeight = view->GetLineHeight();
    const int widest = view->GetWidestLine();
    const auto range = [this] { return view->Scroller->YRange(); };
    const int yRange = range();

    view->SendMessage(owl::WmCommand, CM_ZOOMIN, 0);
    EXPECT_EQ(view->GetZoom(), 110);
    EXPECT_EQ(view->GetTextFont().GetLogFont().Height, NinePointsAt(110));
    EXPECT_EQ(view->GetTitleFont().GetLogFont().Height, NinePointsAt(110));
    EXPECT_TRUE(view->GetTitleFont().GetLogFont().Underline);
    EXPECT_GT(view->GetLineHeight(), lineHeight);
    EXPECT_GT(view->GetWidestLine(), widest);
    EXPECT_GT(range(), yRange);
    const std::vector<DrawnText> drawn = PaintNow();
    ASSERT_GE(drawn.size(), 2u);
    // The second text sits two lines under the 20 pixels at the top, so painting uses the new line
    // height too.
    EXPECT_EQ(drawn[1].y, 20 + 2 * view->GetLineHeight());

    view->SendMessage(owl::WmCommand, CM_ZOOMRESET, 0);
    EXPECT_EQ(view->GetTextFont().GetLogFont().Height, NinePointsAt(kNormalZoom));
    EXPECT_EQ(view->GetLineHeight(), lineHeight);
    EXPECT_EQ(view->GetWidestLine(), widest);
    EXPECT_EQ(range(), yRange);

    view->SendMessage(owl::WmCommand, CM_ZOOMOUT, 0);
    EXPECT_EQ(view->GetZoom(), 90);
    EXPECT_LT(view->GetLineHeight(), lineHeight);
}

// As on a web page: Ctrl with the wheel zooms, a step a notch, and the view stays where it was;
// without Ctrl the wheel scrolls and the size stays.
TEST_F(QuestViewTest, CtrlWithTheWheelZoomsAndTheWheelAloneScrolls) {
    WriteSave("3", RepeatedSave(20));
    Start(300, 200);
    TurnWheel(*view, 1, true);
    EXPECT_EQ(view->GetZoom(), 110);
    // Two notches in one turn are two steps, 110 to 100 to 90.
    TurnWheel(*view, -2, true);
    EXPECT_EQ(view->GetZoom(), 90);
    EXPECT_EQ(Position(), (TPoint{0, 0}));

    TurnWheel(*view, -1);
    EXPECT_EQ(view->GetZoom(), 90);
    EXPECT_GT(Position().y, 0);
}

TEST_F(QuestViewTest, ZoomStopsAtTheLargestAndSmallestStep) {
    Start();
    for (int i = 0; i < 20; ++i)
        view->CmZoomIn();
    EXPECT_EQ(view->GetZoom(), 300);
    EXPECT_EQ(view->GetTextFont().GetLogFont().Height, NinePointsAt(300));
    for (int i = 0; i < 20; ++i)
        view->CmZoomOut();
    EXPECT_EQ(view->GetZoom(), 50);
    EXPECT_EQ(view->GetTextFont().GetLogFont().Height, NinePointsAt(50));
}

TEST_F(QuestViewTest, ZoomIsKeptForTheNextRun) {
    Start();
    view->CmZoomIn();
    view->CmZoomIn();
    EXPECT_EQ(crt::ReadSetting("zoom"), "125");
    const DrawWindow next(nullptr, nullptr);
    EXPECT_EQ(next.GetZoom(), 125);
    EXPECT_EQ(next.GetTextFont().GetLogFont().Height, NinePointsAt(125));
}

TEST_F(QuestViewTest, AKeptZoomThatIsNoStepGivesTheNormalSize) {
    // A number that is no step, a valid step with text after it and a value too large for a 32-bit
    // int must be refused, not rounded or cut.
    for (const char* kept : {"105", "abc", "", "125x", "-100", "99999999999"}) {
        ASSERT_TRUE(crt::WriteSetting("zoom", kept));
        EXPECT_EQ(DrawWindow(nullptr, nullptr).GetZoom(), kNormalZoom) << kept;
    }
}

}  // namespace
