// The route of a command sent to the frame: the window with the focus inside the client,
// else the client, then up through the parents, then the application, which answers Exit
// by closing the main window.
#include "frame_fixture.h"

#include "platform/owl/testing/frame_actions.h"
#include "platform/owl/testing/input.h"

#include <QApplication>
#include <QTimer>

namespace {

using namespace frame_test;

class CommandRouteTest : public FrameFixture {
protected:
    void Send(unsigned id) { frame->SendMessage(owl::WmCommand, id, 0); }

    void FocusChild() {
        QtWidgetsOf(*frame)->Outer()->activateWindow();
        QtWidgetsOf(*client->Inner)->Client()->setFocus();
        app.RunUntilIdle();
        ASSERT_EQ(QApplication::focusWidget(), QtWidgetsOf(*client->Inner)->Client());
    }
};

TEST_F(CommandRouteTest, WithoutFocusInsideTheClientCommandsGoToTheClient) {
    Build();
    Show();
    QtWidgetsOf(*client)->Client()->clearFocus();
    EXPECT_EQ(frame->CommandTarget(), client);
    Send(kClientCommand);
    Send(kChildCommand);  // the child is not on the route
    Send(kUnhandledCommand);
    EXPECT_EQ(Calls(), std::vector<std::string>{"client 301"});
}

TEST_F(CommandRouteTest, TheFocusWindowInsideTheClientComesFirstThenItsParents) {
    Build();
    Show();
    FocusChild();
    EXPECT_EQ(frame->CommandTarget(), client->Inner);
    Send(kChildCommand);
    Send(kClientCommand);  // the child has none: its parent answers
    EXPECT_EQ(Calls(), (std::vector<std::string>{"child 302", "client 301"}));
}

TEST_F(CommandRouteTest, FocusOutsideTheClientLeavesTheClientAsTarget) {
    Build();
    Show();
    QtWidgetsOf(*frame)->Outer()->activateWindow();
    QtWidgetsOf(*tools)->Outer()->setFocusPolicy(Qt::StrongFocus);
    QtWidgetsOf(*tools)->Outer()->setFocus();
    app.RunUntilIdle();
    ASSERT_EQ(QApplication::focusWidget(), QtWidgetsOf(*tools)->Outer());
    EXPECT_EQ(frame->CommandTarget(), client);
}

TEST_F(CommandRouteTest, HandledCommandsAreThoseOfTheRouteAndTheApplication) {
    Build();
    Show();
    QtWidgetsOf(*client)->Client()->clearFocus();
    EXPECT_TRUE(frame->IsCommandEnabled(kClientCommand));
    EXPECT_FALSE(frame->IsCommandEnabled(kChildCommand));
    EXPECT_FALSE(frame->IsCommandEnabled(kUnhandledCommand));
    EXPECT_TRUE(frame->IsCommandEnabled(CM_EXIT));
    FocusChild();
    EXPECT_TRUE(frame->IsCommandEnabled(kChildCommand));
    EXPECT_TRUE(frame->IsCommandEnabled(kClientCommand));
}

// A shortcut key whenever it is typed, and the menu item as its popup opens, ask the client's
// enabler, which overrules its handler.
TEST_F(CommandRouteTest, AnEnablerOnTheRouteDecidesWhetherItsCommandRuns) {
    Build();
    Show();
    for (const bool enabled : {false, true, false}) {
        client->OtherEnabled = enabled;
        Calls().clear();
        EXPECT_EQ(frame->IsCommandEnabled(kOtherClientCommand), enabled);
        TypeKeys(*client, "Ctrl+T");
        app.RunUntilIdle();
        EXPECT_EQ(Calls(),
                  enabled ? std::vector<std::string>{"client 303"} : std::vector<std::string>{})
            << enabled;
    }
    for (const bool enabled : {false, true}) {
        client->OtherEnabled = enabled;
        OpenPopup(*frame, 1);
        EXPECT_EQ(PopupItems(*frame, 1).at(0).Enabled, enabled);
        ClosePopup(*frame, 1);
    }
}

// The check mark is the enabler's to give, each time the popup opens; a command with a
// handler alone has none.
TEST_F(CommandRouteTest, AnEnablerOnTheRouteChecksItsMenuItem) {
    Build();
    Show();
    for (const bool checked : {true, false, true}) {
        client->OtherChecked = checked;
        EXPECT_EQ(frame->IsCommandChecked(kOtherClientCommand), checked);
        OpenPopup(*frame, 1);
        EXPECT_EQ(PopupItems(*frame, 1).at(0).Checked, checked);
        ClosePopup(*frame, 1);
    }
    EXPECT_FALSE(frame->IsCommandChecked(kClientCommand));
    OpenPopup(*frame, 0);
    EXPECT_FALSE(PopupItems(*frame, 0).at(0).Checked);
    ClosePopup(*frame, 0);
}

TEST_F(CommandRouteTest, ExitSentToTheFrameClosesIt) {
    Build();
    Show();
    ASSERT_TRUE(QtWidgetsOf(*frame)->Outer()->isVisible());
    Send(CM_EXIT);
    EXPECT_FALSE(QtWidgetsOf(*frame)->Outer()->isVisible());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CommandRouteTest, ExitFromTheMenuEndsRun) {
    Build();
    // Chosen from the menu once the loop runs; a stuck loop fails instead of hanging.
    QTimer::singleShot(0, [this] { PickMenuItem(*frame, CM_EXIT); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.GetMainWindow(), nullptr) << "the frame is gone with its windows";
}

}  // namespace
