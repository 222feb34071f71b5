// The decorated frame: where its bars and its client go, the menu it takes from the module,
// and the hints of its menu-selection tracking in the status bar.
#include "frame_fixture.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

using namespace frame_test;

// Checks a frame both through its own interface and through the Qt widgets beneath it. Each test
// calls Build and then Show before it looks at widgets or menus. Hints are driven in two ways:
// Highlight and CloseMenu send WM_MENUSELECT straight to the frame, while other tests open the
// real popups and let Qt report the highlighting. A chosen item's command and the end of a hint
// after a real popup closes arrive only through the message loop, so those tests call RunUntilIdle
// before the final check.
class DecoratedFrameTest : public FrameFixture {
protected:
    // The cast is unchecked: it relies on the frame's outer widget being a QMainWindow.
    QMenuBar& MenuBar() {
        return *static_cast<QMainWindow*>(QtWidgetsOf(*frame)->Outer())->menuBar();
    }

    QMenu& Popup(int index) { return *MenuBar().actions().at(index)->menu(); }

    // Finds the item by the command id kept in its action's data. Throwing makes a wrong id fail
    // the test, where there is no item to return a reference to.
    QAction& Item(int popup, unsigned id) {
        for (QAction* action : Popup(popup).actions()) {
            if (!action->isSeparator() && action->data().toUInt() == id)
                return *action;
        }
        throw std::runtime_error("no such item");
    }

    void Highlight(unsigned id, unsigned flags = 0) {
        // The last argument stands for the menu and is nonzero while one is open. CloseMenu passes
        // 0 together with the closed flag, as Windows does when a menu goes away.
        frame->SendMessage(WM_MENUSELECT, MakeParam1(id, flags), 1);
    }
    void CloseMenu() { frame->SendMessage(WM_MENUSELECT, MakeParam1(0, kMenuClosed), 0); }

    QImage StatusBarImage() { return QtWidgetsOf(*status)->Outer()->grab().toImage(); }

    // Whether every pixel of the part of the image is the bar's background.
    static bool IsBlank(const QImage& image, const QRect& part) {
        // The top left pixel of the part serves as the background, so the part must lie inside the
        // image and must not begin on a border or text.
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
    // The second size is smaller than the first, so the bars must be laid out again and not just
    // once.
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
        // QRect edges are inclusive. At a height of 450 the area's bottom is 449, so a bar wanting
        // 20 pixels would start at 449 + 1 - 20 = 430, and the tool bar and view would end at 429.
        EXPECT_EQ(bar, QRect(0, area.bottom() + 1 - status->GetDesiredSize().cy, size.width(),
                             status->GetDesiredSize().cy));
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
    ASSERT_EQ(MenuBar().actions().size(), 2);
    EXPECT_EQ(MenuBar().actions()[0]->text(), "&Test");
    EXPECT_EQ(MenuBar().actions()[1]->text(), "&More");
    QStringList texts;
    for (const QAction* action : Popup(0).actions())
        texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts,
              (QStringList{"&Client...", "C&hild\tCtrl+H", "-", "&Unhandled", "&Bare", "E&xit"}));
    // The text comes back raw, with its ampersand and the shortcut after the tab; an id that no
    // item has gives an empty string.
    EXPECT_EQ(frame->GetMenuItemText(kChildCommand), "C&hild\tCtrl+H");
    EXPECT_EQ(frame->GetMenuItemText(kOtherClientCommand), "&Other");
    EXPECT_EQ(frame->GetMenuItemText(999), "");
}

TEST_F(DecoratedFrameTest, AMenuTheModuleLacksLeavesTheFrameWithoutOne) {
    Build();
    EXPECT_FALSE(frame->AssignMenu("NOSUCHMENU"));
    Show();
    EXPECT_TRUE(MenuBar().actions().isEmpty());
    EXPECT_EQ(frame->GetMenuItemText(kClientCommand), "");
}

TEST_F(DecoratedFrameTest, ChosenItemSendsItsCommandToTheFrame) {
    Build();
    Show();
    Item(0, kClientCommand).trigger();
    Item(1, kOtherClientCommand).trigger();
    EXPECT_TRUE(Calls().empty()) << "a chosen item's command comes from the message loop";
    app.RunUntilIdle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"client 301", "client 303"}));
}

TEST_F(DecoratedFrameTest, PopupEnablesExactlyTheItemsWithAHandlerWhenItOpens) {
    Build();
    Show();
    // popup() returns at once, unlike exec(), so the items can be examined while the menu is open.
    Popup(0).popup(QPoint(0, 0));
    EXPECT_TRUE(Item(0, kClientCommand).isEnabled());
    EXPECT_FALSE(Item(0, kChildCommand).isEnabled()) << "the child has no focus";
    EXPECT_FALSE(Item(0, kUnhandledCommand).isEnabled());
    EXPECT_FALSE(Item(0, kBareCommand).isEnabled());
    EXPECT_TRUE(Item(0, CM_EXIT).isEnabled()) << "the application answers Exit";
    Popup(0).hide();

    // With the focus in the child, its command has a handler on the route.
    QtWidgetsOf(*frame)->Outer()->activateWindow();
    // A widget gets the focus only in an active window, hence the activation before it and the
    // idle run after it.
    QtWidgetsOf(*client->Inner)->Client()->setFocus();
    app.RunUntilIdle();
    ASSERT_EQ(frame->CommandTarget(), client->Inner);
    // Opened a second time because the items are enabled on opening, from the focus at that
    // moment.
    Popup(0).popup(QPoint(0, 0));
    EXPECT_TRUE(Item(0, kChildCommand).isEnabled());
    EXPECT_TRUE(Item(0, kClientCommand).isEnabled()) << "the child's parent answers it";
    Popup(0).hide();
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
    // Each pair is an id and its flags; for a popup's title the id is its position in the menu
    // bar.
    const std::pair<unsigned, unsigned> blanks[] = {
        {0, MF_POPUP}, {1, MF_POPUP}, {0, MF_SEPARATOR}, {kBareCommand, 0}};
    for (const auto& [id, flags] : blanks) {
        // A real hint goes first, so that the empty text below proves it was cleared and had not
        // just been empty from the start.
        Highlight(kClientCommand);
        Highlight(id, flags);
        EXPECT_TRUE(status->IsHintShown()) << id << " " << flags;
        EXPECT_EQ(status->GetHintText(), "") << id << " " << flags;
    }
}

TEST_F(DecoratedFrameTest, WithoutMenuSelectionTrackingThereAreNoHints) {
    Build(false);
    Show();
    Highlight(kClientCommand);
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, HighlightingInTheRealMenuShowsHintsUntilItCloses) {
    Build();
    Show();
    Popup(0).popup(QPoint(0, 0));
    EXPECT_TRUE(status->IsHintShown()) << "the popup's title is highlighted as it opens";
    EXPECT_EQ(status->GetHintText(), "");
    Popup(0).setActiveAction(&Item(0, CM_EXIT));
    EXPECT_EQ(status->GetHintText(), "Quit the test");

    // The pointer over the separator: no item is highlighted.
    const QAction* separator = Popup(0).actions().at(2);
    ASSERT_TRUE(separator->isSeparator());
    const QPoint over = Popup(0).actionGeometry(const_cast<QAction*>(separator)).center();
    QMouseEvent move(QEvent::MouseMove, over, Popup(0).mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the checks need no run of the message
    // loop.
    QApplication::sendEvent(&Popup(0), &move);
    EXPECT_TRUE(status->IsHintShown());
    EXPECT_EQ(status->GetHintText(), "");

    Popup(0).hide();
    EXPECT_TRUE(status->IsHintShown()) << "the next popup may open at once";
    app.RunUntilIdle();
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, GoingFromOnePopupToTheNextKeepsTheHintBar) {
    Build();
    Show();
    Popup(0).popup(QPoint(0, 0));
    Popup(0).setActiveAction(&Item(0, kClientCommand));
    Popup(0).hide();
    // Opened before the message loop runs, so the end of the hint left pending by the first popup
    // must not take effect once the second is open.
    Popup(1).popup(QPoint(40, 0));
    app.RunUntilIdle();
    EXPECT_TRUE(status->IsHintShown());
    Popup(1).setActiveAction(&Item(1, kOtherClientCommand));
    EXPECT_EQ(status->GetHintText(), "");  // 303 has no string
    Popup(1).hide();
    app.RunUntilIdle();
    EXPECT_FALSE(status->IsHintShown());
}

TEST_F(DecoratedFrameTest, HintCoversTheWholeBarAndHidesItsGadgetsMeanwhile) {
    Build();
    Show();
    count->SetText("Total: 3 Quests");
    // Takes the gadget's left edge and width but the full height of the bar, so its border is
    // included.
    const QRect countPart(count->GetBounds().left, 0, count->GetBounds().Width(),
                          status->GetClientRect().Height());
    const QRect leftPart(0, 0, 200, status->GetClientRect().Height());
    // Taken after the text is set, as this picture is compared pixel for pixel with the bar at the
    // end.
    const QImage before = StatusBarImage();
    EXPECT_FALSE(IsBlank(before, countPart)) << "the count gadget shows its border and text";

    Highlight(kClientCommand);
    const QImage hint = StatusBarImage();
    EXPECT_TRUE(IsBlank(hint, countPart)) << "the gadget is hidden under the hint";
    EXPECT_FALSE(IsBlank(hint, leftPart)) << "the hint's text";

    Highlight(kBareCommand);
    // The corner is inclusive, so one is taken off each side: an image of 650 by 20 ends at (649,
    // 19).
    EXPECT_TRUE(IsBlank(StatusBarImage(), QRect(QPoint(0, 0), hint.size() - QSize(1, 1))))
        << "an empty hint is a blank bar";

    CloseMenu();
    EXPECT_EQ(StatusBarImage(), before) << "the gadgets come back as they were";
}

}  // namespace
