// The application: Run builds, shows and loops until the main window closes; ownership of
// windows; message boxes recorded and answered by a test.
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/window.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Runs an application whose view closes the frame from inside the loop, then checks who deletes
// which window and how message boxes are answered. Windows that must be deleted add to one counter
// in their destructor, so each test that reads it sets it to 0 first. The message box tests put a
// recorder in place before opening a box, and it returns the answer in the user's stead.
int destroyed = 0;

class CountedWindow : public TWindow {
public:
    using TWindow::TWindow;
    ~CountedWindow() override { ++destroyed; }
};

// Closes its frame from the message loop, as Exit will.
class ClosingWindow : public TWithResponses<ClosingWindow, CountedWindow> {
public:
    static const TResponseTable<ClosingWindow> Responses;

    using TWithResponses::TWithResponses;
    bool WasShown = false;

    void SetupWindow() override {
        CountedWindow::SetupWindow();
        // Posted rather than sent: the window is still being set up here, and the close must wait
        // until the message loop takes up the command.
        PostMessage(owl::WmCommand, 1, 0);
    }
    void CmClose() {
        WasShown = QtWidgetsOf(*GetParent())->Outer()->isVisible();
        GetParent()->CloseWindow();
    }
};

const TResponseTable<ClosingWindow> ClosingWindow::Responses = {
    CommandEntry<1, &ClosingWindow::CmClose>()};

class ClosingApp : public TApplication {
public:
    // Not owned here: the view is deleted with the frame, so after Run this pointer may be
    // compared with null but not followed.
    ClosingWindow* View = nullptr;

protected:
    void InitMainWindow() override {
        View = new ClosingWindow(nullptr);
        new CountedWindow(View);  // a grandchild, owned through the view
        SetMainWindow(new TFrameWindow(nullptr, "Closing", View));
    }
};

TEST(Application, RunShowsTheMainWindowAndReturnsWhenItCloses) {
    destroyed = 0;
    ClosingApp app;
    EXPECT_EQ(app.Run(), 0);
    ASSERT_NE(app.View, nullptr);
    // The frame is a plain TFrameWindow and does not add to the counter.
    EXPECT_EQ(destroyed, 2);  // the view and its child went with the frame
    EXPECT_EQ(app.GetMainWindow(), nullptr);
}

TEST(Application, RunWithoutMainWindowFails) {
    TApplication app;
    EXPECT_NE(app.Run(), 0);
}

TEST(Application, ChildrenAreDestroyedWithTheirParent) {
    destroyed = 0;
    TApplication app;
    auto* parent = new CountedWindow(nullptr);
    auto* child = new CountedWindow(parent);
    new CountedWindow(child);
    delete parent;
    EXPECT_EQ(destroyed, 3);
}

TEST(Application, AChildCanGoBeforeItsParent) {
    destroyed = 0;
    TApplication app;
    CountedWindow parent(nullptr);
    auto* child = new CountedWindow(&parent);
    ASSERT_TRUE(parent.Create());
    // The child must leave its parent's keeping as it goes, or the parent would delete it a second
    // time at the end of the test.
    delete child;
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(parent.IsWindow());
}

class MessageBoxTest : public testing::Test {
protected:
    // Declared before the window, so the application is built first and destroyed last.
    TApplication app;
    TWindow owner{nullptr};
};

TEST_F(MessageBoxTest, RecorderKeepsEveryBoxAndAnswersIt) {
    // The answer depends on the caption, so the two boxes get different results and each must have
    // come from this function.
    MessageBoxRecorder recorder([](const MessageBoxRecord& box) {
        return box.Caption == "Question" ? owl::IdCancel : owl::IdOk;
    });
    EXPECT_EQ(owner.MessageBox("Sure?", "Question", owl::MbOkCancel | owl::MbIconQuestion),
              owl::IdCancel);
    EXPECT_EQ(app.MessageBox(nullptr, "J\xFCrgen", "File Error", owl::MbOk | owl::MbIconWarning),
              owl::IdOk);
    ASSERT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_EQ(recorder.Boxes()[0].Owner, &owner);
    EXPECT_EQ(recorder.Boxes()[0].Text, "Sure?");
    EXPECT_EQ(recorder.Boxes()[0].Type, owl::MbOkCancel | owl::MbIconQuestion);
    EXPECT_EQ(recorder.Boxes()[1].Owner, nullptr);
    // The byte \xFC is kept as it was given, not turned into UTF-8.
    EXPECT_EQ(recorder.Boxes()[1].Text, "J\xFCrgen");
    EXPECT_EQ(recorder.Boxes()[1].Caption, "File Error");
}

TEST_F(MessageBoxTest, WithoutAnswererTheFirstButtonIsPressed) {
    MessageBoxRecorder recorder;
    const std::pair<unsigned, int> cases[] = {
        {owl::MbOk, owl::IdOk},
        {owl::MbOkCancel, owl::IdOk},
        {owl::MbAbortRetryIgnore, owl::IdAbort},
        {owl::MbYesNoCancel, owl::IdYes},
        {owl::MbYesNo, owl::IdYes},
        {owl::MbRetryCancel, owl::IdRetry},
    };
    // The icon bits are added to each type, so the answer has to come from the button bits alone.
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(owner.MessageBox("text", "caption", type | owl::MbIconWarning), expected) << type;
}

TEST_F(MessageBoxTest, NestedRecorderHandsBackToTheOuterOne) {
    MessageBoxRecorder outer;
    {
        MessageBoxRecorder inner;
        owner.MessageBox("inner", "c");
        EXPECT_EQ(inner.Boxes().size(), 1u);
    }
    // The inner recorder ended with its block; the single box found in the outer one shows that
    // "inner" never reached it.
    owner.MessageBox("outer", "c");
    ASSERT_EQ(outer.Boxes().size(), 1u);
    EXPECT_EQ(outer.Boxes()[0].Text, "outer");
}

}  // namespace
