// The program's frame as start-up builds it: every object with its settings and in its order,
// the buttons enabled at the first idle moment, the frame's rectangle, hints, tooltips, the
// route shared by menu and tool bar, and Exit.
#include "tests/ui/program_fixture.h"
#include "tests/ui/qt/frame_widget.h"
#include "tests/ui/qt/offscreen_screen.h"

#include "platform/owl/backend/canvas.h"
#include "platform/owl/messages.h"
#include "platform/owl/mul_div.h"
#include "platform/owl/screen_dc.h"
#include "platform/owl/system_metrics.h"
#include "platform/owl/testing/frame_actions.h"
#include "res/resource_ids.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Drives the complete program and compares the built frame, its bars and its menu with fixed
// expectations. Create stops before the first idle moment, so a test can look at empty gadgets and
// disabled buttons and then call RunUntilIdle to see them filled; StartProgram is used where the
// program has to be running. One test calls Run itself to follow Exit through the real message
// loop, and the last one builds the program without the ProgramTest fixture, because the small
// screen has to be in place first.
constexpr unsigned kCommands[] = {CM_RELOAD, CM_OPEN, CM_SAVEAS, CM_SORT, CM_ABOUT};

// Turns a font size in points into pixels at the screen's vertical resolution, rounded to the
// nearest: at 96 pixels per inch 6 points give 8 and 10 points give 13 (from 13.33). The font
// checks negate the result, since a negative height means character height.
int Pixels(int points) {
    return owl::MulDiv(points, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72);
}

// The popups of the menu bar, as they stand on it.
constexpr int kFilePopup = 0;
// Has to match the number of titles checked in the menu test, or its loop would leave popups
// unopened.
constexpr int kPopups = 4;

TEST_F(ProgramTest, FrameHoldsTheViewWithItsCaptionPlaceMenuAndIcons) {
    Create();
    const TDecoratedFrame& frame = Frame();
    EXPECT_EQ(frame.GetCaption(), "Zarvik");
    EXPECT_EQ(frame.GetParent(), nullptr);
    EXPECT_TRUE(frame.TracksMenuSelection());
    EXPECT_EQ(frame.Attr.X, 75);
    EXPECT_EQ(frame.Attr.Y, 50);
    EXPECT_EQ(frame.Attr.W, 650);
    EXPECT_EQ(frame.Attr.H, 450);
    EXPECT_NE(dynamic_cast<DrawWindow*>(frame.GetClientWindow()), nullptr);
    EXPECT_EQ(frame.GetMenuResId(), TResId("COMMANDS"));
    EXPECT_EQ(frame.GetIconResId(), TResId(214u));
    EXPECT_EQ(frame.GetIconSmResId(), TResId(215u));
    // The window icon has to offer both sizes, so the test asks for each and not for an exact
    // list. The small size comes from the system metrics and need not be 16.
    const QList<QSize> iconSizes = FrameWidget(Frame()).windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    const int small = owl::GetSystemMetrics(owl::SmCxSmIcon);
    EXPECT_TRUE(iconSizes.contains(QSize(small, small)));

    // Inserted at the bottom first, then at the left.
    ASSERT_EQ(frame.GetDecorations().size(), 2u);
    EXPECT_NE(dynamic_cast<TStatusBar*>(frame.GetDecorations()[0].first), nullptr);
    EXPECT_EQ(frame.GetDecorations()[0].second, TDecoratedFrame::Bottom);
    EXPECT_NE(dynamic_cast<TControlBar*>(frame.GetDecorations()[1].first), nullptr);
    EXPECT_EQ(frame.GetDecorations()[1].second, TDecoratedFrame::Left);
    for (const auto& [decoration, location] : frame.GetDecorations())
        EXPECT_EQ(decoration->GetParent(), &frame);
}

TEST_F(ProgramTest, StatusBarHasItsMessageAreaThenTheViewsTextGadget) {
    Create();
    const TStatusBar& bar = StatusBar();
    EXPECT_EQ(bar.GetBorderStyle(), TGadget::Recessed);
    const TLogFont& font = bar.GetFont().GetLogFont();
    EXPECT_EQ(font.FaceName, "MS Sans Serif");
    EXPECT_EQ(font.Height, -Pixels(6));
    EXPECT_EQ(font.Weight, owl::FwNormal);
    EXPECT_FALSE(font.Italic);

    ASSERT_EQ(bar.Gadgets().size(), 5u);
    // Compared by address: the first gadget must be the bar's own message gadget, with the view's
    // texts after it.
    EXPECT_EQ(bar.Gadgets()[0], &bar.GetMessageGadget());
    EXPECT_EQ(bar.GetMessageGadget().GetBorderStyle(), TGadget::Recessed);
    EXPECT_EQ(bar.GetMessageGadget().GetText(), "");
    const TTextGadget& text = StatusText();
    EXPECT_EQ(text.GetId(), 0);
    EXPECT_EQ(text.GetBorderStyle(), TGadget::Recessed);
    EXPECT_EQ(text.GetAlign(), TTextGadget::Left);
    EXPECT_EQ(text.GetNumChars(), 20u);
    EXPECT_EQ(text.GetFont(), nullptr);
    EXPECT_EQ(text.GetText(), "") << "no text until the first load";
    const auto& deadlines = dynamic_cast<const TTextGadget&>(*bar.Gadgets()[2]);
    EXPECT_EQ(deadlines.GetBorderStyle(), TGadget::Recessed);
    EXPECT_EQ(deadlines.GetFont(), nullptr);
    EXPECT_EQ(deadlines.GetText(), "");
    // Where the party is, then what changed since the previous save game.
    for (const std::size_t news : {3u, 4u}) {
        const auto& gadget = dynamic_cast<const TTextGadget&>(*bar.Gadgets()[news]);
        EXPECT_EQ(gadget.GetBorderStyle(), TGadget::Recessed);
        EXPECT_EQ(gadget.GetFont(), nullptr);
        EXPECT_EQ(gadget.GetText(), "");
    }

    // The first load runs here; the same gadget objects, referred to since before it, must now
    // hold the texts.
    app.RunUntilIdle();
    EXPECT_EQ(StatusText().GetText(), "Total: 3 Quests") << "the view writes into this gadget";
    EXPECT_EQ(deadlines.GetText(), "Overdue: 0, due soon: 0");
    EXPECT_EQ(bar.GetMessageGadget().GetText(),
              "Game directory: " + std::filesystem::current_path().string());
}

TEST_F(ProgramTest, ToolBarHoldsSeparatorsAndTheFiveButtonsInOrder) {
    Create();
    const TControlBar& bar = ToolBar();
    EXPECT_EQ(bar.GetDirection(), TGadgetWindow::Vertical);
    EXPECT_EQ(bar.GetHintMode(), TGadgetWindow::EnterHints);
    const TLogFont& font = bar.GetFont().GetLogFont();
    EXPECT_EQ(font.FaceName, "MS Sans Serif");
    EXPECT_EQ(font.Height, -Pixels(10));
    EXPECT_EQ(font.Weight, owl::FwNormal);
    EXPECT_FALSE(font.Italic);

    // 0 stands for a separator.
    std::vector<int> order;
    for (const TGadget* gadget : bar.Gadgets()) {
        if (dynamic_cast<const TSeparatorGadget*>(gadget)) {
            order.push_back(0);
            EXPECT_EQ(gadget->GetId(), 0);
            // A separator is a square with sides of two window-frame widths, so its size follows
            // the system metrics.
            const int size = 2 * owl::GetSystemMetrics(owl::SmCxFrame);
            EXPECT_EQ(gadget->GetDesiredSize(), (TSize{size, size}));
        } else if (const auto* button = dynamic_cast<const TButtonGadget*>(gadget)) {
            order.push_back(button->GetId());
            EXPECT_EQ(button->GetGlyphResId(), TResId(static_cast<unsigned>(button->GetId())));
            ASSERT_NE(button->GetGlyph(), nullptr) << button->GetId();
            EXPECT_EQ(button->GetGlyph()->Size(), (TSize{20, 20}));
            EXPECT_EQ(button->GetType(), TButtonGadget::Command);
            EXPECT_EQ(button->GetButtonState(), TButtonGadget::Up);
        } else {
            // Does not end the test, so the order below is still compared.
            ADD_FAILURE() << "a gadget of another kind";
        }
    }
    // Read from the top: Reload, Open and Save As stand together, Sort and About each alone, and a
    // separator opens every group.
    EXPECT_EQ(order, (std::vector<int>{0, 201, 202, 203, 0, 204, 0, 205}));
}

TEST_F(ProgramTest, ButtonsAreDisabledUntilTheFirstIdleMoment) {
    Create();
    for (const unsigned id : kCommands)
        EXPECT_FALSE(Button(id).GetEnabled()) << id;
    // The enabling of command buttons is left to idle processing, so they change state here
    // without any click.
    app.RunUntilIdle();
    for (const unsigned id : kCommands)
        EXPECT_TRUE(Button(id).GetEnabled()) << id;
}

TEST_F(ProgramTest, EveryMenuItemIsEnabledAsItsPopupOpens) {
    StartProgram();
    EXPECT_EQ(PopupTitles(Frame()), (std::vector<std::string>{"&File", "&Edit", "&View", "&Help"}));
    std::vector<std::string> items;
    for (int popup = 0; popup < kPopups; ++popup) {
        // The popup has to be opened before its items are read, since that is when their enabled
        // state is set. It is closed again before the next one opens.
        OpenPopup(Frame(), popup);
        for (const MenuItemShown& item : PopupItems(Frame(), popup)) {
            if (item.Id != 0) {
                items.push_back(item.Text);
                EXPECT_TRUE(item.Enabled) << item.Text;
            }
        }
        ClosePopup(Frame(), popup);
    }
    EXPECT_EQ(items,
              (std::vector<std::string>{
                  "&Reload\tF5", "&Open...\tCtrl+O", "Save &As...\tCtrl+S", "&Sort Files...",
                  "&Game Directory...", "E&xit\tCtrl+Q", "&Copy\tCtrl+C", "Zoom &In\tCtrl++",
                  "Zoom &Out\tCtrl+-", "&Normal Size\tCtrl+0", "&As in the game", "&Due date",
                  "N&earest first", "&Changes...", "&Map\tCtrl+M", "&About..."}));
}

TEST_F(ProgramTest, FrameOpensAtItsRectangle) {
    StartProgram();
    // frameGeometry includes the title bar and borders, so 650 x 450 is the outer size.
    EXPECT_EQ(FrameWidget(Frame()).frameGeometry(), QRect(75, 50, 650, 450));
}

TEST_F(ProgramTest, BarsAndViewShareTheFrameAsLaidDown) {
    StartProgram();
    const QWidget& frame = FrameWidget(Frame());
    // Gives a window's outer widget in the coordinates of the frame widget, so that rectangles of
    // widgets with different parents can be compared.
    const auto in = [&](const TWindow& window) {
        const QWidget* widget = QtWidgetsOf(window)->Outer();
        return QRect(widget->mapTo(&frame, QPoint(0, 0)), widget->size());
    };
    const QRect bar = in(StatusBar());
    const QRect tools = in(ToolBar());
    const QRect view = in(View());
    EXPECT_EQ(bar.left(), 0);
    // QRect counts its last pixel: right() of a width of 650 starting at 0 is 649, and bottom() of
    // a height of 450 is 449. Neighbours touch without a gap when one's last pixel plus 1 is the
    // other's first.
    EXPECT_EQ(bar.right(), 649);
    EXPECT_EQ(bar.bottom(), 449);
    EXPECT_EQ(tools.left(), 0);
    EXPECT_EQ(tools.top(), view.top());
    EXPECT_EQ(tools.bottom() + 1, bar.top());
    EXPECT_EQ(view.left(), tools.right() + 1);
    EXPECT_EQ(view.right(), 649);
    EXPECT_EQ(view.bottom() + 1, bar.top());
}

TEST_F(ProgramTest, PointerOverButton203ShowsItsHintAcrossTheWholeBar) {
    StartProgram();
    MovePointer(ToolBar(), CentreOf(Button(CM_SAVEAS)));
    EXPECT_TRUE(StatusBar().IsHintShown());
    EXPECT_EQ(StatusBar().GetHintText(), "Save the active quest list into a text file");
    PointerLeaves(ToolBar());
    EXPECT_FALSE(StatusBar().IsHintShown()) << "the message area and the count show again";
    EXPECT_EQ(StatusText().GetText(), "Total: 3 Quests");
}

TEST_F(ProgramTest, EveryButtonShowsTheHintOfItsCommand) {
    StartProgram();
    const std::pair<unsigned, const char*> hints[] = {
        {CM_RELOAD, "Reload the most recent save game"},
        {CM_OPEN, "Open another save game"},
        {CM_SAVEAS, "Save the active quest list into a text file"},
        {CM_SORT, "Sort save games by date"},
        {CM_ABOUT, "Open an information dialog box"},
    };
    for (const auto& [id, hint] : hints) {
        // The pointer goes from button to button without leaving the bar, so each hint has to
        // replace the one before.
        MovePointer(ToolBar(), CentreOf(Button(id)));
        EXPECT_EQ(StatusBar().GetHintText(), hint) << id;
    }
}

TEST_F(ProgramTest, HighlightedMenuItemsShowHintsAndThePopupTitleABlankBar) {
    StartProgram();
    OpenPopup(Frame(), kFilePopup);
    EXPECT_TRUE(StatusBar().IsHintShown());
    EXPECT_EQ(StatusBar().GetHintText(), "") << "the File popup's title: a blank bar";
    HighlightMenuItem(Frame(), CM_EXIT);
    EXPECT_EQ(StatusBar().GetHintText(), "Quit the application");
    HighlightMenuItem(Frame(), CM_SORT);
    EXPECT_EQ(StatusBar().GetHintText(), "Sort save games by date");
    ClosePopup(Frame(), kFilePopup);
    // Lets the work left by closing the menu run before the bar is checked.
    app.RunUntilIdle();
    EXPECT_FALSE(StatusBar().IsHintShown()) << "the gadgets are back once the menu closed";
    EXPECT_EQ(StatusText().GetText(), "Total: 3 Quests");
}

TEST_F(ProgramTest, TooltipsAreMadeFromTheMenuTexts) {
    StartProgram();
    // Made from the menu text by dropping the ampersand, the dots and the key: "Save
    // &As...\tCtrl+S" becomes "Save As".
    const std::pair<unsigned, const char*> tooltips[] = {
        {CM_RELOAD, "Reload"},   {CM_OPEN, "Open"},   {CM_SAVEAS, "Save As"},
        {CM_SORT, "Sort Files"}, {CM_ABOUT, "About"},
    };
    for (const auto& [id, tooltip] : tooltips)
        EXPECT_EQ(TooltipAt(ToolBar(), CentreOf(Button(id))), tooltip) << id;
}

TEST_F(ProgramTest, MenuAndToolBarReachTheSameHandler) {
    StartProgram();
    // Answers each box with Cancel; the two routes are compared by the box they bring up, down to
    // its owner and text.
    answer = [](const MessageBoxRecord&) { return owl::IdCancel; };
    PickMenuItem(Frame(), CM_SORT);
    app.RunUntilIdle();
    PressGadget(ToolBar(), Button(CM_SORT));
    app.RunUntilIdle();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const MessageBoxRecord& box : boxes.Boxes()) {
        EXPECT_EQ(box.Owner, &View());
        EXPECT_EQ(box.Caption, "Sort save games");
    }
    EXPECT_EQ(boxes.Boxes()[0].Text, boxes.Boxes()[1].Text);
}

// Notes when the frame's widget goes off the screen while the application still has it,
// that is before Run tears the windows down.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(const TApplication& app) : App(app) {}
    bool HiddenWhileRunning = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && App.GetMainWindow())
            HiddenWhileRunning = true;
        // False passes the event on to the frame widget; the watcher just looks.
        return false;
    }

private:
    const TApplication& App;
};

TEST_F(ProgramTest, ExitClosesTheFrameAndRunReturns) {
    HideWatcher watcher(app);
    // Chosen once the loop runs; a stuck loop fails instead of hanging.
    QTimer::singleShot(0, [&] {
        // Installed from inside the loop, because nothing in this test creates the frame's widget
        // before Run.
        FrameWidget(Frame()).installEventFilter(&watcher);
        PickMenuItem(Frame(), CM_EXIT);
    });
    // The code 99 tells this way out from a normal exit, so the check for 0 below fails.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(watcher.HiddenWhileRunning);
    EXPECT_EQ(app.GetMainWindow(), nullptr);
}

}  // namespace

namespace {

// The frame's outer rectangle, the frame the offscreen platform draws included, fits the screen.
TEST(SmallScreenStart, FrameFitsAScreenSmallerThanIt) {
    // Must come before the application object, which fixes the window system when it is created.
    OffscreenScreen screen(640, 480);
    TemporaryHome home;  // no place kept from an earlier run
    gamewriter::GameDirectory game;
    game.Enter();
    game.WriteItemList(gamewriter::ExampleItems());
    game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    MessageBoxRecorder boxes;
    ZarvikApp app;
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 640, 480));
    ASSERT_TRUE(app.Start());
    app.RunUntilIdle();
    const QWidget& frame = *QtWidgetsOf(*app.GetMainWindow())->Outer();
    // The wanted rectangle at (75, 50) with 650 x 450 would reach to 725 and 500. The width is cut
    // to the screen's 640 and x becomes 0; the height still fits, so y moves up to 30 and 30 + 450
    // = 480.
    EXPECT_EQ(frame.frameGeometry(), QRect(0, 30, 640, 450));
    EXPECT_LT(frame.width(), 640) << "the offscreen platform's frame is around it";
}

}  // namespace
