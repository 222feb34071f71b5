// The decorated frame: where its bars and its client go, the menu it takes from the module,
// and the hints of its menu-selection tracking in the status bar.
#include "frame_fixture.h"

#include "platform/owl/testing/frame_actions.h"

#include <QImage>

namespace {

using namespace frame_test;

// Builds a frame with a menu, a tool bar, a status bar and a client, and checks their layout, the
// menu's texts and enabled items, and the hints shown while a menu is used. Some tests send the
// menu-selection message themselves, others open the real popups, and both read the result from
// the status bar. Changes that come through the message loop show only after RunUntilIdle, so the
// place of that call is part of what is tested.
class DecoratedFrameTest : public FrameFixture {
protected:
    // The popup's items as it shows them, "-" for a separator.
    std::vector<std::string> Texts(int popup) const {
        std::vector<std::string> texts;
        for (const MenuItemShown& item : PopupItems(*frame, popup))
            texts.push_back(item.Id == 0 ? "-" : item.Text);
        return texts;
    }
    // An id that the popup lacks also gives false.
    bool IsEnabled(int popup, unsigned id) const {
        for (const MenuItemShown& item : PopupItems(*frame, popup)) {
            if (item.Id == id)
                return item.Enabled;
        }
        return false;
    }

    // Sends what the frame gets when an item is highlighted, with no popup open. The last argument
    // is where Windows passes the menu's handle: not zero here, but zero when CloseMenu reports
    // the end.
    void Highlight(unsigned id, unsigned flags = 0) {
        frame->SendMessage(owl::WmMenuSelect, MakeParam1(id, flags), 1);
    }
    void CloseMenu() { frame->SendMessage(owl::WmMenuSelect, MakeParam1(0, owl::kMenuClosed), 0); }

    QImage StatusBarImage() { return QtWidgetsOf(*status)->Outer()->grab().toImage(); }

    // Whether every pixel of the part of the image is the bar's background.
    static bool IsBlank(const QImage& image, const QRect& part) {
        // The part's own top left pixel is taken as the background, so a part of one even colour
        // is blank whatever that colour is. QRect's bottom() and right() are the last row and
        // column inside it, hence <= in the loops.
        const QRgb background = image.pixel(part.topLeft());
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (image.pixel(x, y) != background)
                    return false;
        return true;
    }
};

TEST_F(DecoratedFrameTest, StatusBarSpansTheBottomAndToolBarRunsDownTheLeftAboveIt) {
    Build();
    Show();
    // The second size is set on the same frame, so the bars have to be laid out anew after a
    // resize.
    for (const QSize size : {QSize(650, 450), QSize(400, 300)}) {
        frame->MoveWindow(75, 50, size.width(), size.height());
        app.RunUntilIdle();
        EXPECT_EQ(QtWidgetsOf(*frame)->Outer()->size(), size);
        const QRect area = QtWidgetsOf(*frame)->Client()->geometry();  // below the menu bar
        const QRect bar = GeometryIn(*status, *frame);
        const QRect toolBar = GeometryIn(*tools, *frame);
        const QRect view = GeometryIn(*client, *frame);
        EXPECT_GT(area.top(), 0) << "the menu bar is above";
        EXPECT_EQ(area.bottom(), size.height() - 1);
        // At a height of 450 the area's bottom() is 449, so a bar 20 high would start at 449 + 1 -
        // 20 = 430 and end on row 449.
        EXPECT_EQ(bar, QRect(0, area.bottom() + 1 - status->GetDesiredSize().cy, size.width(),
                             status->GetDesiredSize().cy));
        // The form of QRect with two points counts both corners as inside: the tool bar ends on
        // the row just above the status bar, and the view starts on the column just after the tool
        // bar.
        EXPECT_EQ(toolBar, QRect(QPoint(0, area.top()),
                                 QPoint(tools->GetDesiredSize().cx - 1, bar.top() - 1)));
        EXPECT_EQ(view, QRect(QPoint(toolBar.right() + 1, area.top()),
                              QPoint(area.right(), bar.top() - 1)));
    }
}

TEST_F(DecoratedFrameTest, MenuComesFromTheModuleWhenTheFrameIsMade) {
    Build();
    EXPECT_TRUE(frame->AssignMenu("testmenu"));  // names in either case
    Show();
    EXPECT_EQ(PopupTitles(*frame), (std::vector<std::string>{"&Test", "&More"}));
    EXPECT_EQ(Texts(0), (std::vector<std::string>{"&Client...", "C&hild\tCtrl+H", "-", "&Unhandled",
                                                  "&Bare", "E&xit"}));
    EXPECT_EQ(frame->GetMenuItemText(kChildCommand), "C&hild\tCtrl+H");
    EXPECT_EQ(frame->GetMenuItemText(kOtherClientCommand), "&Other\tCtrl+T");
    EXPECT_EQ(frame->GetMenuItemText(999), "");
}

TEST_F(DecoratedFrameTest, AMenuTheModuleLacksLeavesTheFrameWithoutOne) {
    Build();
    EXPECT_FALSE(frame->AssignMenu("NOSUCHMENU"));
    Show();
    EXPECT_TRUE(PopupTitles(*frame).empty());
    EXPECT_EQ(frame->GetMenuItemText(kClientCommand), "");
}

TEST_F(DecoratedFrameTest, ChosenItemSendsItsCommandToTheFrame) {
    Build();
    Show();
    PickMenuItem(*frame, kClientCommand);
    PickMenuItem(*frame, kOtherClientCommand);
    EXPECT_TRUE(Calls().empty()) << "a chosen item's command comes from the message loop";
    // Both commands are still waiting here and run in the order in which they were picked.
    app.RunUntilIdle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"client 301", "client 303"}));
}

TEST_F(DecoratedFrameTest, PopupEnablesExactlyTheItemsWithAHandlerWhenItOpens) {
    Build();
    Show();
    OpenPopup(*frame, 0);
    EXPECT_TRUE(IsEnabled(0, kClientCommand));
    EXPECT_FALSE(IsEnabled(0, kChildCommand)) << "the child has no focus";
    EXPECT_FALSE(IsEnabled(0, kUnhandledCommand));
    EXPECT_FALSE(IsEnabled(0, kBareCommand));
    EXPECT_TRUE(IsEnabled(0, CM_EXIT)) << "the application answers Exit";
    ClosePopup(*frame, 0);

    // With the focus in the child, its command has a handler on the route.
    QtWidgetsOf(*frame)->Outer()->activateWindow();
    QtWidgetsOf(*client->Inner)->Client()->setFocus();
    app.RunUntilIdle();
    ASSERT_EQ(frame->CommandTarget(), client->Inner);
    // The items' states are worked out as the popup opens, so it has to be opened again to show
    // the new focus.
    OpenPopup(*frame, 0);
    EXPECT_TRUE(IsEnabled(0, kChildCommand));
    EXPECT_TRUE(IsEnabled(0, kClientCommand)) << "the child's parent answers it";
    ClosePopup(*frame, 0);
}

TEST_F(DecoratedFrameTest, HintIsTheStringUpToItsFirstLineFeed) {
    Build();
    Show();
    EXPECT_FALSE(status->IsHintShown());
    Highlight(kClientCommand);
    EXPECT_TRUE(status->IsHintShown());
    EXPECT_EQ(status->GetHintText(), "Client hint");
    Highlight(kChildCommand);
    EXPECT_EQ(status->GetHintText(), "Child hint");
    CloseMenu();
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, PopupTitleSeparatorAndCommandWithoutStringBlankTheBar) {
    Build();
    Show();
    // With MfPopup the number is the popup's position, not a command, so 0 and 1 are the two
    // titles.
    const std::pair<unsigned, unsigned> blanks[] = {
        {0, owl::MfPopup}, {1, owl::MfPopup}, {0, owl::MfSeparator}, {kBareCommand, 0}};
    for (const auto& [id, flags] : blanks) {
        // A real hint is put up first each time, so the empty text must come from the second
        // highlight and not from the round before.
        Highlight(kClientCommand);
        Highlight(id, flags);
        EXPECT_TRUE(status->IsHintShown()) << id << " " << flags;
        EXPECT_EQ(status->GetHintText(), "") << id << " " << flags;
    }
}

TEST_F(DecoratedFrameTest, WithoutMenuSelectionTrackingThereAreNoHints) {
    // False leaves menu-selection tracking off; the same message that shows a hint in the other
    // tests then does nothing.
    Build(false);
    Show();
    Highlight(kClientCommand);
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, HighlightingInTheRealMenuShowsHintsUntilItCloses) {
    Build();
    Show();
    OpenPopup(*frame, 0);
    EXPECT_TRUE(status->IsHintShown()) << "the popup's title is highlighted as it opens";
    EXPECT_EQ(status->GetHintText(), "");
    HighlightMenuItem(*frame, CM_EXIT);
    EXPECT_EQ(status->GetHintText(), "Quit the test");

    // The pointer over the separator: no item is highlighted.
    ASSERT_EQ(Texts(0).at(2), "-");
    PointAtSeparator(*frame, 0, 2);
    EXPECT_TRUE(status->IsHintShown());
    EXPECT_EQ(status->GetHintText(), "");

    ClosePopup(*frame, 0);
    // Closing the popup does not end the hint at once; that waits until the loop has run.
    EXPECT_TRUE(status->IsHintShown()) << "the next popup may open at once";
    app.RunUntilIdle();
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, GoingFromOnePopupToTheNextKeepsTheHintBar) {
    Build();
    Show();
    OpenPopup(*frame, 0);
    HighlightMenuItem(*frame, kClientCommand);
    ClosePopup(*frame, 0);
    OpenPopup(*frame, 1);
    // The loop runs with the second popup already open. The end of the hint that the first popup
    // left pending must not take effect now.
    app.RunUntilIdle();
    EXPECT_TRUE(status->IsHintShown());
    HighlightMenuItem(*frame, kOtherClientCommand);
    EXPECT_EQ(status->GetHintText(), "");  // 303 has no string
    ClosePopup(*frame, 1);
    app.RunUntilIdle();
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, HintCoversTheWholeBarAndHidesItsGadgetsMeanwhile) {
    Build();
    Show();
    count->SetText("Total: 3 Quests");
    // The gadget's own columns over the full height of the bar, so its border is included.
    const QRect countPart(count->GetBounds().left, 0, count->GetBounds().Width(),
                          status->GetClientRect().Height());
    const QRect leftPart(0, 0, 200, status->GetClientRect().Height());
    // Kept to the end, where the bar must match it pixel by pixel.
    const QImage before = StatusBarImage();
    EXPECT_FALSE(IsBlank(before, countPart)) << "the count gadget shows its border and text";

    Highlight(kClientCommand);
    const QImage hint = StatusBarImage();
    EXPECT_TRUE(IsBlank(hint, countPart)) << "the gadget is hidden under the hint";
    EXPECT_FALSE(IsBlank(hint, leftPart)) << "the hint's text";

    Highlight(kBareCommand);
    // One is taken off each side because the corner point counts as inside: an image 650 wide ends
    // at column 649.
    EXPECT_TRUE(IsBlank(StatusBarImage(), QRect(QPoint(0, 0), hint.size() - QSize(1, 1))))
        << "an empty hint is a blank bar";

    CloseMenu();
    EXPECT_EQ(StatusBarImage(), before) << "the gadgets come back as they were";
}

}  // namespace
