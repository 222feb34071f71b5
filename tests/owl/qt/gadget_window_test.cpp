// Bars and their gadgets: order of insertion, tiling, sizes, the status bar's message area
// and border style, buttons under the pointer (hints, pressing, commands), enabling at idle
// time, and tooltips made from the frame's menu.
#include "frame_fixture.h"

#include "platform/owl/gadget_window_font.h"
#include "platform/owl/mul_div.h"
#include "platform/owl/qt/font_port.h"
#include "platform/owl/screen_dc.h"
#include "platform/owl/system_metrics.h"
#include "platform/owl/testing/frame_actions.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

using namespace frame_test;

// The helpers aim pointer actions at the tool bar, and the tests read the outcome elsewhere: hints
// in the status bar, commands in Calls(), tooltips as returned text. A test that uses the frame
// calls Build first, then Show or app.Start, and takes gadget centres only after that. Commands
// and enabling depend on the message loop, so RunUntilIdle has to come between the action and the
// check.
class GadgetWindowTest : public FrameFixture {
protected:
    void MoveTo(const TPoint& at) { MovePointer(*tools, at); }
    void Press(const TPoint& at) { PressPointer(*tools, at); }
    void Release(const TPoint& at) { ReleasePointer(*tools, at); }
    void Leave() { PointerLeaves(*tools); }
    std::string Tooltip(const TPoint& at) { return TooltipAt(*tools, at); }
};

TEST_F(GadgetWindowTest, GadgetsStandInTheOrderOfInsertion) {
    TApplication local;
    TGadgetWindow bar(nullptr, TGadgetWindow::Horizontal);
    // The second argument is the gadget's id, by which GadgetWithId(4) finds d below.
    auto* a = new TSeparatorGadget(0, 1);
    auto* b = new TSeparatorGadget(0, 2);
    auto* c = new TSeparatorGadget(0, 3);
    auto* d = new TSeparatorGadget(0, 4);
    bar.Insert(*a);
    bar.Insert(*b, TGadgetWindow::After);
    bar.Insert(*c, TGadgetWindow::Before);     // before the first
    bar.Insert(*d, TGadgetWindow::Before, b);  // before b
    // Traced step by step: a; then a, b; then c, a, b, as Before with no sibling means the very
    // front; then c, a, d, b.
    EXPECT_EQ(bar.Gadgets(), (std::vector<TGadget*>{c, a, d, b}));
    EXPECT_EQ(bar.GadgetWithId(4), d);
    // An id that no gadget carries gives null.
    EXPECT_EQ(bar.GadgetWithId(9), nullptr);
    for (TGadget* gadget : bar.Gadgets())
        EXPECT_EQ(gadget->GetGadgetWindow(), &bar);
}

TEST_F(GadgetWindowTest, VerticalBarStacksItsGadgetsCentredAcrossIt) {
    Build();
    Show();
    const std::vector<TGadget*> gadgets = tools->Gadgets();
    ASSERT_EQ(gadgets.size(), 4u);
    // The separator is a square whose side is twice the system's frame width.
    const int separator = 2 * owl::GetSystemMetrics(owl::SmCxFrame);
    EXPECT_EQ(gadgets[0]->GetDesiredSize(), (TSize{separator, separator}));
    const TSize button = gadgets[1]->GetDesiredSize();
    // The glyph is 20 pixels wide, and each side adds one pixel of border and the glyph margin.
    EXPECT_EQ(button.cx, 20 + 2 * (1 + TButtonGadget::kGlyphMargin)) << "the glyph, margin, border";
    // The bar wants the width of its widest gadget, a button, and the heights of one separator and
    // three buttons. The margin is added at both ends, and nothing is added between gadgets.
    EXPECT_EQ(tools->GetDesiredSize(),
              (TSize{button.cx + 2 * TGadgetWindow::kMargin,
                     separator + 3 * button.cy + 2 * TGadgetWindow::kMargin}));
    int y = TGadgetWindow::kMargin;
    for (const TGadget* gadget : gadgets) {
        const TRect& b = gadget->GetBounds();
        EXPECT_EQ(b.top, y);
        // Equal room on both sides makes left plus right equal the bar's width: in a bar 40 wide,
        // a gadget from 8 to 32 gives 8 + 32 = 40. The sum is exact only when the spare room is
        // even.
        EXPECT_EQ(b.left + b.right, tools->GetClientRect().Width()) << "centred";
        // The next gadget has to begin exactly where this one ends, so a gap or an overlap fails
        // the check of its top.
        y = b.bottom;
    }
}

TEST_F(GadgetWindowTest, StatusBarsMessageAreaTakesTheWidthTheOtherGadgetsLeave) {
    Build();
    Show();
    const std::vector<TGadget*> gadgets = status->Gadgets();
    ASSERT_EQ(gadgets.size(), 2u);
    EXPECT_EQ(gadgets[0], &status->GetMessageGadget());
    EXPECT_EQ(gadgets[0]->GetId(), owl::IdgMessage);
    EXPECT_EQ(gadgets[1], count);
    const int width = status->GetClientRect().Width();
    const TRect& message = gadgets[0]->GetBounds();
    const TRect& field = count->GetBounds();
    EXPECT_EQ(message.left, TGadgetWindow::kMargin);
    // From left to right the bar is margin, message, gap, field, margin. The field keeps its
    // desired width and is held against the right margin, so a change of the bar's width goes to
    // the message alone.
    EXPECT_EQ(field.left, message.right + TGadgetWindow::kHorizontalGap);
    EXPECT_EQ(field.right, width - TGadgetWindow::kMargin);
    EXPECT_EQ(field.Width(), count->GetDesiredSize().cx);
    EXPECT_EQ(message.Height(), field.Height());
}

TEST_F(GadgetWindowTest, TextGadgetIsAsWideAsItsAverageCharactersInTheBarsFont) {
    Build();
    const QFontMetrics metrics(QtFontOf(status->GetFont()));
    // Border of one pixel and text margin, on both sides; the same amount is added to the height.
    const int edge = 2 * (1 + TTextGadget::kTextMargin);
    EXPECT_EQ(count->GetDesiredSize(),
              (TSize{20 * metrics.averageCharWidth() + edge, metrics.height() + edge}));
}

TEST_F(GadgetWindowTest, StatusBarGivesEveryGadgetItsBorderStyle) {
    TStatusBar embossed(nullptr, TGadget::Embossed);
    // The field is made with another style than the bar's, so Embossed can only have come from the
    // insertion.
    auto* field = new TTextGadget(0, TGadget::Plain);
    embossed.Insert(*field);
    EXPECT_EQ(field->GetBorderStyle(), TGadget::Embossed);
    EXPECT_EQ(embossed.GetMessageGadget().GetBorderStyle(), TGadget::Embossed);
}

TEST_F(GadgetWindowTest, BarsDefaultFontIsSixPointMsSansSerif) {
    Build();
    const TLogFont& font = status->GetFont().GetLogFont();
    EXPECT_EQ(font.FaceName, "MS Sans Serif");
    // A point is 1/72 inch, so at 96 pixels per inch the height is 6 * 96 / 72 = 8, stored as -8.
    // The minus sign asks for the height of the characters without the internal leading.
    EXPECT_EQ(font.Height, -owl::MulDiv(6, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72));
    EXPECT_EQ(font.Weight, owl::FwNormal);
    EXPECT_FALSE(font.Italic);
}

TEST_F(GadgetWindowTest, ButtonsAreCreatedDisabledAndEnabledAtIdleTimeByTheirRoute) {
    Build();
    // Start creates the windows but brings no idle moment, so the buttons still have the state
    // they were made with.
    ASSERT_TRUE(app.Start());
    for (const unsigned id : {kClientCommand, kChildCommand, kUnhandledCommand})
        EXPECT_FALSE(ButtonOf(id).GetEnabled()) << id;
    app.RunUntilIdle();
    EXPECT_TRUE(ButtonOf(kClientCommand).GetEnabled());
    EXPECT_FALSE(ButtonOf(kChildCommand).GetEnabled()) << "the child has no focus";
    EXPECT_FALSE(ButtonOf(kUnhandledCommand).GetEnabled());

    // The window is activated first, because Qt gives a widget the keyboard focus only in the
    // active window.
    QtWidgetsOf(*frame)->Outer()->activateWindow();
    QtWidgetsOf(*client->Inner)->Client()->setFocus();
    app.RunUntilIdle();
    EXPECT_TRUE(ButtonOf(kChildCommand).GetEnabled()) << "the next idle moment sees the focus";
}

TEST_F(GadgetWindowTest, ButtonReleasedOverItselfSendsItsCommandToTheFrame) {
    Build();
    Show();
    const TPoint button = CentreOf(ButtonOf(kClientCommand));
    MoveTo(button);
    Press(button);
    // The state does not follow the pointer: a button held down still reads Up.
    EXPECT_EQ(ButtonOf(kClientCommand).GetButtonState(), TButtonGadget::Up);
    Release(button);
    EXPECT_TRUE(Calls().empty()) << "the command comes from the message loop";
    app.RunUntilIdle();
    EXPECT_EQ(Calls(), std::vector<std::string>{"client 301"});
}

TEST_F(GadgetWindowTest, ButtonReleasedElsewhereOrDisabledSendsNothing) {
    Build();
    Show();
    const TPoint button = CentreOf(ButtonOf(kClientCommand));
    Press(button);
    // The pointer leaves the button before the release, which cancels the press.
    MoveTo({button.x, button.y + 40});
    Release({button.x, button.y + 40});
    const TPoint disabled = CentreOf(ButtonOf(kUnhandledCommand));
    // Makes sure that the second half really presses a disabled button.
    ASSERT_FALSE(ButtonOf(kUnhandledCommand).GetEnabled());
    Press(disabled);
    Release(disabled);
    // The loop has to run before the check; a command still waiting in it would otherwise go
    // unnoticed.
    app.RunUntilIdle();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GadgetWindowTest, EnterHintsFollowThePointerOverTheButtons) {
    Build(true, TGadgetWindow::EnterHints);
    Show();
    MoveTo(CentreOf(ButtonOf(kClientCommand)));
    EXPECT_EQ(status->GetHintText(), "Client hint");
    MoveTo(CentreOf(ButtonOf(kChildCommand)));
    EXPECT_EQ(status->GetHintText(), "Child hint");
    Press(CentreOf(ButtonOf(kChildCommand)));
    EXPECT_EQ(status->GetHintText(), "Child hint") << "pressed or not";
    Release(CentreOf(ButtonOf(kChildCommand)));
    // The release does not take the hint away, since the pointer is still over the button.
    EXPECT_TRUE(status->IsHintShown());
    // The first gadget is the separator, so the pointer stays inside the bar and yet the hint
    // goes.
    MoveTo(CentreOf(*tools->Gadgets()[0]));
    EXPECT_FALSE(status->IsHintShown()) << "a separator carries no command";
    MoveTo(CentreOf(ButtonOf(kUnhandledCommand)));
    EXPECT_EQ(status->GetHintText(), "Unhandled hint");
    Leave();
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(GadgetWindowTest, PressHintsShowOnlyWhileTheButtonIsHeld) {
    Build(true, TGadgetWindow::PressHints);
    Show();
    const TPoint button = CentreOf(ButtonOf(kClientCommand));
    MoveTo(button);
    // In this mode the pointer over a button is not enough; the hint comes with the press and goes
    // with the release.
    EXPECT_FALSE(status->IsHintShown());
    Press(button);
    EXPECT_EQ(status->GetHintText(), "Client hint");
    Release(button);
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(GadgetWindowTest, BarHintsNeedTheFramesMenuSelectionTracking) {
    // The same steps as in the test of enter hints, but with the frame's tracking switched off by
    // the first argument.
    Build(false, TGadgetWindow::EnterHints);
    Show();
    MoveTo(CentreOf(ButtonOf(kClientCommand)));
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(GadgetWindowTest, TooltipIsMadeFromTheMenuItemOfTheSameCommand) {
    Build();
    Show();
    EXPECT_EQ(Tooltip(CentreOf(ButtonOf(kClientCommand))), "Client");
    EXPECT_EQ(Tooltip(CentreOf(ButtonOf(kChildCommand))), "Child");
    EXPECT_EQ(Tooltip(CentreOf(*tools->Gadgets()[0])), "") << "a separator has none";
}

TEST_F(GadgetWindowTest, TooltipReadsTheMenuAsItIsNow) {
    Build();
    // A name without a menu leaves the frame with none.
    frame->AssignMenu("NOSUCHMENU");
    Show();
    EXPECT_EQ(Tooltip(CentreOf(ButtonOf(kClientCommand))), "") << "no menu, no tooltip";
    // The menu is replaced while the bar is up, so a tooltip text kept from an earlier look would
    // fail here.
    frame->AssignMenu("TESTMENU");
    EXPECT_EQ(Tooltip(CentreOf(ButtonOf(kClientCommand))), "Client");
}

// The tooltip does not wait for the frame to be the active window.
TEST_F(GadgetWindowTest, TooltipShowsWhereThePointerRestsThoughTheFrameIsInactive) {
    Build();
    Show();
    QWidget other;  // another program's window, away from the frame, takes the activation
    other.setGeometry(800, 600, 50, 50);
    other.show();
    other.activateWindow();
    app.RunUntilIdle();
    // If the frame were still active, the tooltip below would prove nothing about an inactive one.
    ASSERT_FALSE(QtWidgetsOf(*frame)->Outer()->isActiveWindow());
    EXPECT_EQ(TooltipAfterRest(*tools, CentreOf(ButtonOf(kClientCommand))), "Client");
}

}  // namespace
