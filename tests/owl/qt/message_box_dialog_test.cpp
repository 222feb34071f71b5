// The real message box: icon and buttons of the type, UTF-8 text, and the code that a button,
// Escape or the close box gives back.
#include "platform/owl/application.h"
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/testing/message_box_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The message box is modal and its call returns only once the box is closed, so a test cannot look
// at it from outside. ShowAndAct therefore queues a callback before it opens the box; the box's
// own event loop runs it, and it fills this record and then lets the test close the box. The code
// that comes back is the answer under test. The action has to close the box, or the call does not
// return. Each showing overwrites the record.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString title;
    QMessageBox::StandardButtons buttons;
};

// Shows the box; once it is up, notes what it shows and lets `act` close it.
int ShowAndAct(const MessageBoxRecord& record, Seen& seen,
               const std::function<void(QMessageBox&)>& act) {
    // Capturing by reference works because the locals outlive the modal call, during which the
    // callback runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Copied before the action runs, as the box may be gone once it is closed.
        seen = {box->icon(), box->text(), box->windowTitle(), box->standardButtons()};
        act(*box);
    });
    return owl::ShowMessageBox(nullptr, record.Text, record.Caption, record.Type);
}

void PressEscape(QMessageBox& box) {
    // sendEvent handles the event before it returns, so the event can live on the stack.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &escape);
}

class MessageBoxDialogTest : public testing::Test {
protected:
    TApplication app;
    Seen seen;
};

TEST_F(MessageBoxDialogTest, WarningShowsItsTextAndEscapeMeansOk) {
    // The literal is split before the d because d is a hexadecimal digit: written together, the
    // escape would read on as B3d instead of ending at the byte B3.
    const MessageBoxRecord record{nullptr,
                                  "Couldn't open M\xC3\xBCnchen \xC5\x81\xC3\xB3"
                                  "d\xC5\xBA",
                                  "File Error", owl::MbOk | owl::MbIconWarning};
    // With OK as the only button, Escape has no Cancel to report and gives OK.
    EXPECT_EQ(ShowAndAct(record, seen, PressEscape), owl::IdOk);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.text, QString::fromUtf8("Couldn't open München Łódź"));
    EXPECT_EQ(seen.title, "File Error");
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST_F(MessageBoxDialogTest, QuestionWithOkAndCancel) {
    const MessageBoxRecord record{nullptr, "Sure?", "Sort save games",
                                  owl::MbOkCancel | owl::MbIconQuestion};
    EXPECT_EQ(ShowAndAct(record, seen, PressEscape), owl::IdCancel);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    EXPECT_EQ(
        ShowAndAct(record, seen, [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }),
        owl::IdOk);
    // The close box answers like Escape: Cancel where there is such a button.
    EXPECT_EQ(ShowAndAct(record, seen, [](QMessageBox& box) { box.close(); }), owl::IdCancel);
}

TEST_F(MessageBoxDialogTest, InformationAndYesNo) {
    const MessageBoxRecord info{nullptr, "Save games sorted.", "Success!",
                                owl::MbOk | owl::MbIconInformation};
    // Closing a box that has only OK counts as OK too.
    EXPECT_EQ(ShowAndAct(info, seen, [](QMessageBox& box) { box.close(); }), owl::IdOk);
    EXPECT_EQ(seen.icon, QMessageBox::Information);

    const MessageBoxRecord question{nullptr, "Replace?", "Save As", owl::MbYesNo | owl::MbIconHand};
    EXPECT_EQ(
        ShowAndAct(question, seen, [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }),
        owl::IdNo);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
}

// Whether the line-breaking rules that Qt wraps by allow a break other than after a blank.
bool BreaksInsideAWord(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    // Each boundary is a place where a line may break, and the character before it decides. In "ab
    // cd" the break at 3 follows the blank and is allowed; in "a-b" the break at 2 follows the
    // hyphen and counts as inside a word. The end of the text is left out, and a line feed is a
    // space here.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        if (!text[at - 1].isSpace())
            return true;
    }
    return false;
}

// The sorter's refusal would break inside its pattern; the box breaks it only at blanks, and
// shows the same text.
TEST_F(MessageBoxDialogTest, LongTextBreaksOnlyAtBlanks) {
    const char* text = "Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
                       "Move them away and sort again.";
    // Shows that the plain text has such a break; otherwise the check on the box's text could pass
    // without the box doing anything.
    ASSERT_TRUE(BreaksInsideAWord(QString::fromLatin1(text))) << "what Qt's rules alone allow";
    const MessageBoxRecord record{nullptr, text, "File Error", owl::MbOk | owl::MbIconWarning};
    EXPECT_EQ(ShowAndAct(record, seen, PressEscape), owl::IdOk);
    EXPECT_FALSE(BreaksInsideAWord(seen.text));
    // U+2060 is the word joiner, which has no width and forbids a break. It is taken out to
    // compare the visible text; remove changes the string in place, so this has to follow the
    // check of the breaks.
    EXPECT_EQ(seen.text.remove(QChar(0x2060)), QString::fromLatin1(text));
}

}  // namespace
