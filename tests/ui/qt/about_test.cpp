// The About box: made from dialog 211 by command 205, placed in dialog units, with its picture;
// its button, Return, Escape and the close box end it and nothing else happens.
#include "platform/owl/dialog.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/dialog_widget.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/virtual_keys.h"
#include "res/resource_ids.h"
#include "tests/ui/quest_view_fixture.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>

using namespace core;

namespace {

// Opens the About box by its command and checks how it ends, what it shows and where its parts
// stand. Each test calls Start first, then About with an answerer that looks at the open dialog
// and ends it; the record About returns tells how it ended.
class AboutTest : public QuestViewTest {
protected:
    AboutTest() { WriteSave("3", gamewriter::AnnaSave()); }

    DialogRecord About(DialogResponder::Answerer answer) {
        DialogResponder responder(std::move(answer));
        view->SendMessage(owl::WmCommand, CM_ABOUT);
        // An ASSERT can't be used in a function that returns a value, so a missing dialog is noted
        // here and an empty record returned, which keeps the index below within range.
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        return responder.Dialogs().empty() ? DialogRecord{} : responder.Dialogs()[0];
    }
};

TEST_F(AboutTest, EndsByItsButtonReturnEscapeOrCloseBoxAndNothingElseHappens) {
    Start();
    // Taken once before the first box, so all four ways of ending are held against the same state.
    const QuestList list = view->GetDocument().GetLines();
    const std::string caption = frame->GetCaption();
    const std::string text = status.GetText();
    struct Case {
        const char* how;
        DialogResponder::Answerer answer;
        int code;
    };
    const std::vector<Case> cases = {
        {"Ok", [](TDialog& d) { ClickButton(d, owl::IdOk); }, owl::IdOk},
        {"Return", [](TDialog& d) { PressDialogKey(d, owl::VkReturn); }, owl::IdOk},
        {"Escape", [](TDialog& d) { PressDialogKey(d, owl::VkEscape); }, owl::IdCancel},
        {"close box", [](TDialog& d) { ClickCloseBox(d); }, owl::IdCancel},
    };
    for (const Case& c : cases) {
        const DialogRecord record = About(c.answer);
        EXPECT_EQ(record.Caption, "About Zarvik") << c.how;
        EXPECT_EQ(record.Parent, view) << c.how;
        EXPECT_EQ(record.Result, c.code) << c.how;
        EXPECT_FALSE(record.LeftOpen) << c.how;
        // Messages still queued when the box ends are handled first, so that a late effect shows
        // in the checks below.
        app.RunUntilIdle();
        EXPECT_TRUE(boxes.Boxes().empty()) << c.how;
        EXPECT_EQ(view->GetDocument().GetLines(), list) << c.how;
        EXPECT_EQ(frame->GetCaption(), caption) << c.how;
        EXPECT_EQ(status.GetText(), text) << c.how;
    }
}

TEST_F(AboutTest, PlacedInDialogUnitsWithItsTextsAndPicture) {
    Start();
    About([](TDialog& d) {
        // With left and top at 0, the mapped right and bottom are the client area's width and
        // height in pixels.
        TRect size{0, 0, 167, 175};
        d.MapDialogRect(size);
        EXPECT_EQ(ClientSize(d), (TSize{size.right, size.bottom}));
        const std::vector<TRect> units = {
            {59, 155, 109, 169}, {11, 90, 161, 100}, {9, 82, 159, 90}};
        // Here i is the control's index. Control 2, the picture, has its place checked in the next
        // test, so control 3 takes the third entry of units.
        for (const std::size_t i : {0u, 1u, 3u}) {
            TRect place = units[i == 3 ? 2 : i];
            d.MapDialogRect(place);
            EXPECT_EQ(ControlRect(d, i), place) << i;
        }
        EXPECT_EQ(ControlText(d, 0), "Ok");
        EXPECT_EQ(ControlText(d, 1), "A Darklands Quest Lister");
        EXPECT_EQ(ControlText(d, 3), "Zarvik V1.0");
        const auto& controls = static_cast<DialogWidget*>(QtWidgetsOf(d)->Outer())->Controls();
        EXPECT_TRUE(qobject_cast<QPushButton*>(controls[0])->isDefault());
        const auto* picture = qobject_cast<QLabel*>(controls[2]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().size(), QSize(200, 125));
        EXPECT_EQ(picture->alignment(), Qt::AlignCenter);
        EXPECT_EQ(picture->frameStyle(), QFrame::Panel | QFrame::Sunken);
        ClickButton(d, owl::IdOk);
    });
}

// The picture shows whole inside its sunken edge, centred where the template places it: no
// band beside it, no row cut.
TEST_F(AboutTest, PictureShowsWholeAndCentredInItsEdge) {
    Start();
    About([](TDialog& d) {
        TRect place{21, 4, 148, 77};
        d.MapDialogRect(place);
        const TRect shown = ControlRect(d, 2);
        // The picture's 200 by 125 pixels and one pixel of edge on each side.
        EXPECT_EQ(shown.Width(), 200 + 2);
        EXPECT_EQ(shown.Height(), 125 + 2);
        // Left plus right is twice the centre, so a difference of 1 is half a pixel: what remains
        // when an odd difference in width is split over two sides.
        EXPECT_LE(std::abs((shown.left + shown.right) - (place.left + place.right)), 1);
        EXPECT_LE(std::abs((shown.top + shown.bottom) - (place.top + place.bottom)), 1);
        const auto& controls = static_cast<DialogWidget*>(QtWidgetsOf(d)->Outer())->Controls();
        auto* picture = qobject_cast<QLabel*>(controls[2]);
        ASSERT_NE(picture, nullptr);
        // The copy starts at 1, 1 to leave the edge out. The pixmap is converted to the grabbed
        // image's format because comparing QImages takes the format into account as well as the
        // pixels.
        const QImage drawn = picture->grab().toImage().copy(1, 1, 200, 125);
        EXPECT_EQ(drawn, picture->pixmap().toImage().convertToFormat(drawn.format()));
        ClickButton(d, owl::IdOk);
    });
}

}  // namespace
