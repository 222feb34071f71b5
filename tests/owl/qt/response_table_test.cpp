// Messages reach the handler of the most derived class that has one; commands go up to the
// parent; a posted command arrives only after window creation has finished.
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every handler in these windows adds a line to this shared log, and the tests judge the dispatch
// by which lines appear and in what order. A derived view is the client of a frame: a message is
// looked up in the view's own table, then in its base's, and a command that neither answers goes
// on to the frame. The log outlives a single test, so the fixture empties it, and tests clear it
// again once creation has filled it.
std::vector<std::string> calls;

class BaseWindow : public TWithResponses<BaseWindow, TWindow> {
public:
    static const TResponseTable<BaseWindow> Responses;

    using TWithResponses::TWithResponses;
    // Answers the key without DefaultProcessing, so the key ends here and does not reach Qt.
    void EvKeyDown(unsigned key, unsigned, unsigned) {
        calls.push_back("base key " + std::to_string(key));
    }
    void CmFirst() { calls.push_back("base 101"); }
    void CmOnlyBase() { calls.push_back("base 105"); }
};

// Command 101 is also in the derived table and 105 is only here, which lets a test tell an
// override from a fallback to the base.
const TResponseTable<BaseWindow> BaseWindow::Responses = {
    EvKeyDownEntry<&BaseWindow::EvKeyDown>(),
    CommandEntry<101, &BaseWindow::CmFirst>(),
    CommandEntry<105, &BaseWindow::CmOnlyBase>(),
};

class DerivedWindow : public TWithResponses<DerivedWindow, BaseWindow> {
public:
    static const TResponseTable<DerivedWindow> Responses;

    using TWithResponses::TWithResponses;
    bool SetupDone = false;
    bool PassKeysOn = false;

    void SetupWindow() override {
        BaseWindow::SetupWindow();
        // The post stands before SetupDone is set, so a command handled on the spot would log
        // "no". Only one that waits for the loop logs "yes".
        PostMessage(owl::WmCommand, 102, 0);
        SetupDone = true;
    }
    void EvSize(unsigned sizeType, const TSize& size) {
        // Gives lines such as "derived size 0 300x200": size type, width, height.
        calls.push_back("derived size " + std::to_string(sizeType) + " " + std::to_string(size.cx) +
                        "x" + std::to_string(size.cy));
    }
    void CmFirst() { calls.push_back("derived 101"); }
    void CmSecond() {
        calls.push_back(std::string("derived 102 after setup: ") + (SetupDone ? "yes" : "no"));
    }
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags) {
        calls.push_back("derived key " + std::to_string(key));
        // Two ways to go on: the base class's handler, which keeps the key, or DefaultProcessing,
        // which skips that handler and hands the key to Qt.
        if (PassKeysOn)
            BaseWindow::EvKeyDown(key, repeatCount, flags);
        else
            DefaultProcessing();
    }
};

const TResponseTable<DerivedWindow> DerivedWindow::Responses = {
    EvSizeEntry<&DerivedWindow::EvSize>(),
    EvKeyDownEntry<&DerivedWindow::EvKeyDown>(),
    CommandEntry<101, &DerivedWindow::CmFirst>(),
    CommandEntry<102, &DerivedWindow::CmSecond>(),
};

// Command 103 is answered only here, so its line in the log shows that the command went up from
// the view.
class ParentFrame : public TWithResponses<ParentFrame, TFrameWindow> {
public:
    static const TResponseTable<ParentFrame> Responses;

    using TWithResponses::TWithResponses;
    void CmThird() { calls.push_back("frame 103"); }
};

const TResponseTable<ParentFrame> ParentFrame::Responses = {
    CommandEntry<103, &ParentFrame::CmThird>()};

class ResponseTableTest : public testing::Test {
protected:
    ResponseTableTest() {
        // Lines from an earlier test would otherwise be counted in this one.
        calls.clear();
        view = new DerivedWindow(nullptr);
        frame = new ParentFrame(nullptr, "Frame", view);
        // The client fills the frame, so these numbers come back as the view's size, 300x200.
        frame->Attr.W = 300;
        frame->Attr.H = 200;
        app.SetMainWindow(frame);
    }

    TApplication app;
    DerivedWindow* view;
    ParentFrame* frame;
};

TEST_F(ResponseTableTest, PostedCommandArrivesFromTheLoopAfterCreationFinished) {
    ASSERT_TRUE(app.Start());
    // After Start the command is still waiting, although SetupWindow has already posted it.
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "derived 102 after setup: yes") ==
                calls.end());
    app.RunUntilIdle();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "derived 102 after setup: yes"), 1);
}

TEST_F(ResponseTableTest, DerivedTableIsSearchedBeforeTheBaseTable) {
    ASSERT_TRUE(app.Start());
    app.RunUntilIdle();
    // Drops what creation logged, so that the whole log can be compared below.
    calls.clear();
    view->SendMessage(owl::WmCommand, 101, 0);
    view->SendMessage(owl::WmCommand, 105, 0);  // only the base class answers it
    // PassKeysOn is still false, so this key leaves one line, "derived key 34", and none from the
    // base. The next key, with the switch on, leaves two.
    PressKey(*view, owl::VkNext);
    view->PassKeysOn = true;
    PressKey(*view, 'A');
    EXPECT_EQ(calls, (std::vector<std::string>{"derived 101", "base 105", "derived key 34",
                                               "derived key 65", "base key 65"}));
}

TEST_F(ResponseTableTest, CommandWithoutHandlerGoesToTheParent) {
    ASSERT_TRUE(app.Start());
    app.RunUntilIdle();
    calls.clear();
    view->SendMessage(owl::WmCommand, 103, 0);
    // No table has 104: it goes unanswered and leaves no line.
    view->SendMessage(owl::WmCommand, 104, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"frame 103"});
}

TEST_F(ResponseTableTest, ClientSizeReachesTheSizeHandler) {
    ASSERT_TRUE(app.Start());
    app.RunUntilIdle();
    // Searched for rather than compared with the whole log, since creation may log other lines as
    // well.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "derived size 0 300x200"), calls.end());
    calls.clear();
    frame->MoveWindow(0, 0, 320, 240);
    app.RunUntilIdle();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "derived size 0 320x240"), calls.end());
}

TEST_F(ResponseTableTest, DefaultProcessingLetsTheKeyGoOnToQt) {
    ASSERT_TRUE(app.Start());
    app.RunUntilIdle();
    QWidget* client = QtWidgetsOf(*view)->Client();
    QKeyEvent passedOn(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The event goes straight to the client widget, and its accepted flag afterwards tells whether
    // the key was kept or passed on.
    QCoreApplication::sendEvent(client, &passedOn);
    EXPECT_FALSE(passedOn.isAccepted());  // QWidget's own handling ignores it

    view->PassKeysOn = true;  // the base handler answers and does not pass it on
    // A fresh event, since the first one already carries its result in the flag.
    QKeyEvent handled(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &handled);
    EXPECT_TRUE(handled.isAccepted());
}

// A post is never refused: before the window exists it waits, and the loop handles it after
// creation, before what the window's setup posts.
TEST_F(ResponseTableTest, PostBeforeCreationWaitsForTheWindow) {
    // The frame has not been started, so there is no window yet, and still the post reports
    // success.
    EXPECT_TRUE(view->PostMessage(owl::WmCommand, 101, 0));
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "derived 101"), 0) << "not during creation";
    app.RunUntilIdle();
    const auto waited = std::find(calls.begin(), calls.end(), "derived 101");
    const auto fromSetup = std::find(calls.begin(), calls.end(), "derived 102 after setup: yes");
    ASSERT_NE(waited, calls.end());
    // Both iterators point into the same log, so the smaller one is the earlier line: the early
    // post comes before the one made by SetupWindow.
    EXPECT_LT(waited, fromSetup);
    // Waiting for the window must not deliver the command twice.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "derived 101"), 1);
}

}  // namespace
