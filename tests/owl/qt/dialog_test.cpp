// Dialogs from templates: the modal run and its end codes, the standard dialog keys and the
// close box, derived handlers, the list box, placement in dialog units, and the controls' looks.
#include "platform/owl/application.h"
#include "platform/owl/control_styles.h"
#include "platform/owl/dialog.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/list_box.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/module.h"
#include "platform/owl/qt/dialog_widget.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window_styles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Doubles as the command of the "&About" menu item; the template lookup and the menu entry are
// separate uses of one number.
constexpr unsigned kAbout = 100;
constexpr unsigned kChooser = 101;
// Ties three things together: the list box item in the chooser template, the TListBox member built
// with this number, and the helpers that read or click lines. The About template has no such item,
// which the unbound list box test relies on.
constexpr int kList = 113;
constexpr const char* kMenu = "MENU";
constexpr std::uint32_t kDialogStyle = owl::WsPopup | owl::WsVisible | owl::WsCaption |
                                       owl::WsSysMenu | owl::DsModalFrame | owl::Ds3dLook |
                                       owl::DsSetFont;

// One file per test process: the tests of a run go in parallel.
std::string PicturePath() {
    const QString name =
        QStringLiteral("zarvik-dialog-test-%1.bmp").arg(QCoreApplication::applicationPid());
    return QDir::temp().filePath(name).toStdString();
}

// An About box with a default button and a picture, and a chooser without a default button.
const TResourceScript& Script() {
    // The script keeps the raw pointer from picture.c_str(), so the string has to live as long as
    // the script. Being a static declared first, it is built before the script and destroyed after
    // it.
    static const std::string picture = PicturePath();
    using enum TControlClass;
    // The order of Items matters, because tests address controls by position: in the About box 0
    // is the button, 1 the text and 2 the picture; in the chooser 0 is OK, 1 Cancel and 2 the
    // list. The two static items share the id -1, so position is what tells them apart. The four
    // numbers after each text are x, y, width and height in dialog units.
    static const TResourceScript script{
        .Menus = {{kMenu, {{"&Dialog", {{kAbout, "&About"}}}}}},
        .Strings = {},
        .Dialogs =
            {
                {.Id = kAbout,
                 .Caption = "About",
                 .X = 37,
                 .Y = 27,
                 .W = 167,
                 .H = 175,
                 .Style = kDialogStyle,
                 .FontName = "MS Sans Serif",
                 .FontPoints = 8,
                 .Items = {{Button, owl::IdOk, "Ok", 59, 155, 50, 14,
                            owl::WsChild | owl::WsVisible | owl::WsTabStop | owl::BsDefPushButton |
                                owl::BsBottom},
                           {Static, -1, "Centred text", 11, 90, 150, 10,
                            owl::WsChild | owl::WsVisible | owl::WsGroup | owl::SsCenter},
                           {Static, -1, "PICTURE", 21, 4, 127, 73,
                            owl::WsChild | owl::WsVisible | owl::SsBitmap | owl::SsCenterImage |
                                owl::SsRealSizeImage | owl::SsSunken}}},
                {.Id = kChooser,
                 .Caption = "Choose",
                 .X = 0,
                 .Y = 0,
                 .W = 259,
                 .H = 194,
                 .Style = kDialogStyle,
                 .FontName = "MS Sans Serif",
                 .FontPoints = 8,
                 .Items = {{Button, owl::IdOk, "OK", 60, 172, 50, 14,
                            owl::WsChild | owl::WsVisible | owl::BsCenter},
                           {Button, owl::IdCancel, "Cancel", 149, 172, 50, 14,
                            owl::WsChild | owl::WsVisible | owl::BsCenter},
                           {ListBox, kList, nullptr, 16, 9, 228, 154,
                            owl::WsChild | owl::WsVisible | owl::WsBorder | owl::WsVScroll |
                                owl::LbsNotify | owl::LbsNoIntegralHeight}}},
            },
        .Bitmaps = {{"PICTURE", picture.c_str()}},
        .Icons = {},
    };
    return script;
}

// The 30 x 20 test picture in its one-pixel sunken edge, centred on its template place.
TRect PictureAround(const TRect& place) {
    // 32 and 22 are the picture's 30 and 20 plus one pixel of edge on both sides. A place from 40
    // to 300 across gives (40 + 300 - 32) / 2 = 154, so the picture spans 154 to 186, around the
    // middle 170.
    const int left = (place.left + place.right - 32) / 2;
    const int top = (place.top + place.bottom - 22) / 2;
    return {left, top, left + 32, top + 22};
}

// Gives each test a module over the shared script, a recorder for message boxes and an
// application, and keeps the picture file on disk for the length of the test.
class DialogTest : public testing::Test {
protected:
    DialogTest() {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The members are built before this body runs, so the module already exists when the file
        // is written. The script carries just the path; the file has to be there by the time an
        // About box is run.
        picture.save(QString::fromStdString(PicturePath()), "BMP");
    }
    ~DialogTest() override { QFile::remove(QString::fromStdString(PicturePath())); }

    // Runs the dialog with the answer and returns its end code.
    int Run(TDialog& dialog, DialogResponder::Answerer answer) {
        // Has to be alive during Execute, since it supplies the answer that ends the modal run. A
        // fresh one per call is why exactly one recorded dialog is expected below.
        DialogResponder responder(std::move(answer));
        const int code = dialog.Execute();
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        // The size check above is an EXPECT, because a fatal ASSERT cannot be used in a function
        // that returns a value. This guard keeps a failed check from indexing an empty record.
        if (!responder.Dialogs().empty()) {
            EXPECT_EQ(responder.Dialogs()[0].Result, code);
            EXPECT_FALSE(responder.Dialogs()[0].LeftOpen) << "the answer did not close it";
        }
        return code;
    }

    // Declared before the application, which is given its address: members are built in this order
    // and destroyed in reverse, so the module outlives its user.
    TModule module{Script()};
    MessageBoxRecorder boxes;
    TApplication app{nullptr, &module};
};

// A dialog of the program's kind: its own handlers, which end through the library's.
class CountingDialog : public TWithResponses<CountingDialog, TDialog> {
public:
    static const TResponseTable<CountingDialog> Responses;

    // The list box is bound to kList whatever template id is passed, so its calls can succeed only
    // with a template that has that item.
    CountingDialog(TWindow* parent, unsigned id) : TWithResponses(parent, id), List(this, kList) {}

    void SetupWindow() override {
        // The base setup comes first because the list box is expected to have its window once it
        // returns; asking before it would not test the binding.
        TDialog::SetupWindow();
        ++Setups;
        BoundAtSetup = List.IsWindow();
    }
    void CmOk() {
        // Counted before the library's handler is called, which ends the run with its code.
        // Without that call the answer would leave the dialog open and Run would report it.
        ++Oks;
        TDialog::CmOk();
    }
    void CmCancel() {
        ++Cancels;
        TDialog::CmCancel();
    }

    // Never reset, so it adds up over several runs of one object, while BoundAtSetup is
    // overwritten by each setup and tells about the latest.
    int Setups = 0;
    bool BoundAtSetup = false;
    int Oks = 0;
    int Cancels = 0;
    TListBox List;
};

// Routes the two end commands to the counting handlers. The test of derived handlers expects keys
// and the close box to arrive here too, not just button clicks.
const TResponseTable<CountingDialog> CountingDialog::Responses = {
    CommandEntry<owl::IdOk, &CountingDialog::CmOk>(),
    CommandEntry<owl::IdCancel, &CountingDialog::CmCancel>(),
};

TEST_F(DialogTest, EveryWayOfEndingGivesItsCode) {
    struct Case {
        const char* how;
        unsigned dialog;
        DialogResponder::Answerer answer;
        int code;
    };
    // Return appears with both templates: the About box has a default button to press, the chooser
    // has none, and both must end with IdOk.
    const std::vector<Case> cases = {
        {"its Ok button", kAbout, [](TDialog& d) { ClickButton(d, owl::IdOk); }, owl::IdOk},
        {"Return, to the default button", kAbout,
         [](TDialog& d) { PressDialogKey(d, owl::VkReturn); }, owl::IdOk},
        {"Escape", kAbout, [](TDialog& d) { PressDialogKey(d, owl::VkEscape); }, owl::IdCancel},
        {"the close box", kAbout, [](TDialog& d) { ClickCloseBox(d); }, owl::IdCancel},
        {"Return without a default button", kChooser,
         [](TDialog& d) { PressDialogKey(d, owl::VkReturn); }, owl::IdOk},
        {"Cancel", kChooser, [](TDialog& d) { ClickButton(d, owl::IdCancel); }, owl::IdCancel},
    };
    for (const Case& c : cases) {
        TDialog dialog(nullptr, c.dialog);
        bool shownWhenAnswered = false;
        // Wraps the case's own answer to note whether the dialog was visible before it is closed;
        // after Run returns it can only be seen hidden.
        const int code = Run(dialog, [&](TDialog& d) {
            shownWhenAnswered = IsShown(d);
            c.answer(d);
        });
        EXPECT_EQ(code, c.code) << c.how;
        EXPECT_TRUE(shownWhenAnswered) << c.how;
        EXPECT_FALSE(IsShown(dialog)) << c.how;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DialogTest, DerivedHandlersAnswerButtonsKeysAndTheCloseBox) {
    struct Case {
        const char* how;
        DialogResponder::Answerer answer;
        int code, oks, cancels;
    };
    // Each row expects one handler call in total. A run that ended with the right code but went
    // past the derived handler would show 0 in both counters.
    const std::vector<Case> cases = {
        {"OK", [](TDialog& d) { ClickButton(d, owl::IdOk); }, owl::IdOk, 1, 0},
        {"Return", [](TDialog& d) { PressDialogKey(d, owl::VkReturn); }, owl::IdOk, 1, 0},
        {"Cancel", [](TDialog& d) { ClickButton(d, owl::IdCancel); }, owl::IdCancel, 0, 1},
        {"Escape", [](TDialog& d) { PressDialogKey(d, owl::VkEscape); }, owl::IdCancel, 0, 1},
        {"close box", [](TDialog& d) { ClickCloseBox(d); }, owl::IdCancel, 0, 1},
    };
    for (const Case& c : cases) {
        // Built anew for each row so the counters start from zero.
        CountingDialog dialog(nullptr, kChooser);
        EXPECT_EQ(Run(dialog, c.answer), c.code) << c.how;
        EXPECT_EQ(dialog.Oks, c.oks) << c.how;
        EXPECT_EQ(dialog.Cancels, c.cancels) << c.how;
    }
}

TEST_F(DialogTest, EveryRunSetsTheDialogUpAfreshWithItsControlsBound) {
    CountingDialog dialog(nullptr, kChooser);
    std::vector<std::vector<std::string>> shown;
    // Used for both runs of the same object. If lines outlived the window, the second run would
    // record two of them instead of one.
    const auto addAndClose = [&](TDialog&) {
        dialog.List.AddString("line");
        // Read before the click, because the list's window goes when the run ends.
        shown.push_back(ListLines(dialog, kList));
        ClickButton(dialog, owl::IdOk);
    };
    Run(dialog, addAndClose);
    EXPECT_FALSE(dialog.IsWindow()) << "the window goes with the run";
    Run(dialog, addAndClose);
    EXPECT_EQ(dialog.Setups, 2);
    EXPECT_TRUE(dialog.BoundAtSetup);
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"line"}, {"line"}}));
}

TEST_F(DialogTest, MissingTemplateIsNotShown) {
    // Has no answer to give; it is here to show that no dialog came up at all.
    DialogResponder responder;
    TDialog dialog(nullptr, 999u);
    EXPECT_EQ(dialog.GetTemplate(), nullptr);
    EXPECT_EQ(dialog.Execute(), -1);
    EXPECT_TRUE(responder.Dialogs().empty());
    // The fixture's module does have the kAbout template, so the -1 below shows that the lookup
    // goes by this newer application and not by the fixture's.
    TApplication noResources;  // without a module no template is found
    EXPECT_EQ(TDialog(nullptr, kAbout).Execute(), -1);
}

TEST_F(DialogTest, AnAnswerThatLeavesItOpenIsRecordedAndCancelled) {
    // Used directly because Run treats a dialog left open as a failure, and here that is the
    // expected outcome.
    DialogResponder responder([](TDialog&) {});
    CountingDialog dialog(nullptr, kChooser);
    EXPECT_EQ(dialog.Execute(), owl::IdCancel);
    ASSERT_EQ(responder.Dialogs().size(), 1u);
    EXPECT_TRUE(responder.Dialogs()[0].LeftOpen);
    // The end code is IdCancel although the derived handler was not called: the forced end does
    // not pass through CmCancel.
    EXPECT_EQ(dialog.Cancels, 0);
}

TEST_F(DialogTest, CaptionAndParentAreRecordedAndTheDialogCanRunAgain) {
    TFrameWindow frame(nullptr, "Frame", new TWindow(nullptr));
    frame.Create();
    TDialog dialog(frame.GetClientWindow(), kAbout);
    // One responder spans both runs, so its record must hold two entries; Run would make a new one
    // each time.
    DialogResponder responder([](TDialog& d) { ClickButton(d, owl::IdOk); });
    EXPECT_EQ(dialog.Execute(), owl::IdOk);
    EXPECT_EQ(dialog.Execute(), owl::IdOk);
    ASSERT_EQ(responder.Dialogs().size(), 2u);
    EXPECT_EQ(responder.Dialogs()[0].Caption, "About");
    // The recorded parent is the window passed to the constructor, here the client, and not the
    // frame around it.
    EXPECT_EQ(responder.Dialogs()[0].Parent, frame.GetClientWindow());
}

TEST_F(DialogTest, ListBoxKeepsTheOrderOfAddingAndCutsTheSelectedLine) {
    CountingDialog dialog(nullptr, kChooser);
    EXPECT_EQ(dialog.List.AddString("early"), owl::LbErr) << "no window yet";
    std::vector<std::string> shown;
    // Neither a line index nor the -1 expected at the end, so an answer that never ran cannot pass
    // for a cleared selection.
    int selected = -2;
    Run(dialog, [&](TDialog&) {
        // The lines are added out of alphabetical order, so a sorting list would return other
        // indices. The byte \xFC lies outside ASCII and must come back from the list as the same
        // single byte.
        EXPECT_EQ(dialog.List.AddString("zeta \xFC"), 0);
        EXPECT_EQ(dialog.List.AddString("alpha"), 1);
        EXPECT_EQ(dialog.List.AddString("mid"), 2);
        EXPECT_EQ(dialog.List.GetCount(), 3);
        // Filled with x so that a missing terminator shows. It has room for seven characters and
        // the terminator, which makes 7 the largest count that may be passed below.
        char buffer[8] = "xxxxxxx";
        EXPECT_EQ(dialog.List.GetSelString(buffer, 5), owl::LbErr) << "nothing selected yet";
        EXPECT_EQ(dialog.List.SetSelIndex(0), 0);
        // The count leaves out the terminator: with 5, the six-character line is cut to "zeta "
        // and the zero goes to buffer[5]. The result is the number of characters copied, so the
        // next call with 7 gives 6.
        EXPECT_EQ(dialog.List.GetSelString(buffer, 5), 5);
        EXPECT_STREQ(buffer, "zeta ");
        EXPECT_EQ(dialog.List.GetSelString(buffer, 7), 6);
        EXPECT_STREQ(buffer, "zeta \xFC");
        EXPECT_EQ(dialog.List.SetSelIndex(2), 2);
        EXPECT_EQ(dialog.List.GetSelString(buffer, 7), 3);
        EXPECT_STREQ(buffer, "mid");
        shown = ListLines(dialog, kList);
        EXPECT_EQ(dialog.List.SetSelIndex(3), owl::LbErr);
        selected = SelectedLine(dialog, kList);
        ClickButton(dialog, owl::IdOk);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"zeta \xFC", "alpha", "mid"}));
    EXPECT_EQ(selected, -1) << "an index outside the list clears the selection";
}

TEST_F(DialogTest, ClicksOnLinesOnlySelectThem) {
    CountingDialog dialog(nullptr, kChooser);
    std::vector<int> selections;
    bool openAfterDoubleClick = false;
    Run(dialog, [&](TDialog&) {
        for (const char* line : {"one", "two", "three"})
            dialog.List.AddString(line);
        dialog.List.SetSelIndex(0);
        ClickListLine(dialog, kList, 2);
        selections.push_back(SelectedLine(dialog, kList));
        DoubleClickListLine(dialog, kList, 1);
        selections.push_back(SelectedLine(dialog, kList));
        openAfterDoubleClick = IsShown(dialog);
        // Ends through Cancel, so the zero count of Oks below can be broken only by the double
        // click.
        ClickButton(dialog, owl::IdCancel);
    });
    EXPECT_EQ(selections, (std::vector<int>{2, 1}));
    EXPECT_TRUE(openAfterDoubleClick);
    EXPECT_EQ(dialog.Oks, 0);
}

TEST_F(DialogTest, ListBoxBoundToAMissingControlFails) {
    // Binds a list box to an id the About template lacks. The calls are made during the run, when
    // the dialog has its window, so their failure comes from the missing control and not from
    // being too early.
    class Unbound : public TDialog {
    public:
        Unbound() : TDialog(nullptr, kAbout), List(this, kList) {}
        TListBox List;
    } dialog;
    Run(dialog, [&](TDialog& d) {
        EXPECT_EQ(dialog.List.AddString("line"), owl::LbErr);
        EXPECT_EQ(dialog.List.SetSelIndex(0), owl::LbErr);
        ClickButton(d, owl::IdOk);
    });
}

// Everything of a template is placed through its font's base units: x by a quarter of the
// average character width, y by an eighth of the character height.
TEST_F(DialogTest, SizesAndPlacesComeFromDialogUnits) {
    for (const unsigned id : {kAbout, kChooser}) {
        TDialog dialog(nullptr, id);
        const TDialogTemplate& t = *dialog.GetTemplate();
        Run(dialog, [&](TDialog& d) {
            // Four units across and eight down make exactly one average character width and one
            // character height, so the mapped right and bottom are the base units themselves.
            TRect base{0, 0, 4, 8};
            d.MapDialogRect(base);
            EXPECT_GE(base.right, 4) << "average width of an 8-point face";
            EXPECT_LE(base.right, 10);
            EXPECT_GE(base.bottom, 9) << "height of an 8-point face";
            EXPECT_LE(base.bottom, 20);
            TRect frame{0, 0, t.W, t.H};
            d.MapDialogRect(frame);
            EXPECT_EQ(ClientSize(d), (TSize{frame.right, frame.bottom})) << id;
            // This is W * base / 4 with halves rounded up, in whole numbers. With a base of 6, a
            // width of 167 is 250.5 pixels: (167 * 6 * 2 + 4) / 8 = 251.
            EXPECT_EQ(frame.right, (t.W * base.right * 2 + 4) / 8) << "rounded to the nearest";
            for (std::size_t i = 0; i < t.Items.size(); ++i) {
                const TDialogItem& item = t.Items[i];
                // Corners are mapped, not the size, so each edge is rounded on its own. With a
                // base of 6, the picture's 21 to 148 becomes 32 to 222, 190 pixels wide, while its
                // width of 127 mapped alone would give 191.
                TRect place{item.X, item.Y, item.X + item.W, item.Y + item.H};
                d.MapDialogRect(place);
                // The class has to be checked as well, because the low style bits mean different
                // things for buttons, list boxes and statics.
                if ((item.Style & owl::SsTypeMask) == owl::SsBitmap &&
                    item.Class == TControlClass::Static)
                    place = PictureAround(place);
                EXPECT_EQ(ControlRect(d, i), place) << id << " item " << i;
            }
            ClickCloseBox(d);
        });
    }
}

// Below the frame's menu bar: the owner's client area, not the frame's corner.
TEST_F(DialogTest, PlaceIsCountedFromTheOwnersClientArea) {
    TFrameWindow frame(nullptr, "Frame", new TWindow(nullptr));
    frame.Attr = {0, 100, 80, 400, 300};
    frame.AssignMenu(kMenu);
    frame.Create();
    frame.ShowWindow(owl::SwShowNormal);
    // Lets pending layout and show events finish, so that the client's position read next is the
    // settled one.
    app.RunUntilIdle();
    const QWidget* client = QtWidgetsOf(*frame.GetClientWindow())->Client();
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    // Makes sure the two candidate origins differ; if the client began at the frame's top, the
    // test could not tell them apart.
    ASSERT_GT(origin.y(), QtWidgetsOf(frame)->Outer()->geometry().top()) << "the menu bar";
    TDialog dialog(frame.GetClientWindow(), kAbout);
    Run(dialog, [&](TDialog& d) {
        // An empty rectangle at the About template's X and Y, used to map a single point. With a
        // base width of 6, x = 37 becomes 56 pixels.
        TRect place{37, 27, 37, 27};
        d.MapDialogRect(place);
        EXPECT_EQ(QtWidgetsOf(d)->Outer()->pos(), origin + QPoint(place.left, place.top));
        ClickButton(d, owl::IdOk);
    });
}

TEST_F(DialogTest, ControlsLookAsTheirStylesSay) {
    TDialog about(nullptr, kAbout);
    Run(about, [&](TDialog& d) {
        // Controls follow the order of the template's items, so the indices below are positions in
        // Items.
        const auto& controls = static_cast<DialogWidget*>(QtWidgetsOf(d)->Outer())->Controls();
        const auto* ok = qobject_cast<QPushButton*>(controls[0]);
        // A fatal check here leaves just this lambda, before the click that ends the dialog, so
        // Run then also reports that the answer did not close it.
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->focusPolicy(), Qt::StrongFocus) << "the only tab stop";
        const auto* text = qobject_cast<QLabel*>(controls[1]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(ControlText(d, 1), "Centred text");
        EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
        const auto* picture = qobject_cast<QLabel*>(controls[2]);
        ASSERT_NE(picture, nullptr);
        // The place in the template is 127 by 73 units, larger than the picture, so a stretched
        // bitmap would show another size.
        EXPECT_EQ(picture->pixmap().size(), QSize(30, 20)) << "the bitmap at its own size";
        EXPECT_FALSE(picture->hasScaledContents());
        EXPECT_EQ(picture->alignment(), Qt::AlignCenter);
        EXPECT_EQ(picture->frameStyle(), QFrame::Panel | QFrame::Sunken);
        EXPECT_TRUE(QtWidgetsOf(d)->Outer()->windowFlags() & Qt::WindowCloseButtonHint);
        ClickButton(d, owl::IdOk);
    });
    TDialog chooser(nullptr, kChooser);
    Run(chooser, [&](TDialog& d) {
        const auto& controls = static_cast<DialogWidget*>(QtWidgetsOf(d)->Outer())->Controls();
        // OK and Cancel carry neither WsTabStop nor BsDefPushButton in the chooser template; Qt
        // could otherwise make a push button in a dialog the default by itself.
        for (int i : {0, 1}) {
            const auto* button = qobject_cast<QPushButton*>(controls[i]);
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->isDefault()) << "no default button";
            EXPECT_NE(button->focusPolicy(), Qt::StrongFocus) << "no tab stop";
        }
        const auto* list = qobject_cast<QListWidget*>(controls[2]);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        // Sorting would break the order of adding, on which the indices returned by AddString
        // depend.
        EXPECT_FALSE(list->isSortingEnabled());
        EXPECT_NE(list->focusPolicy(), Qt::StrongFocus);
        ClickButton(d, owl::IdCancel);
    });
}

}  // namespace
