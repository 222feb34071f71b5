// Dialogs on Win32: the About box and the save-game chooser made by the dialog manager from
// the program's templates, placed in dialog units, their modal run with the owner disabled, the
// dialog keys, and the list box.
#include "platform/owl/application.h"
#include "platform/owl/control_styles.h"
#include "platform/owl/dialog.h"
#include "platform/owl/list_box.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/module.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/win32/dialog_window.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/window_styles.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// The tests drive live modal dialogs from the inside: Run sets up a DialogResponder with an
// answer, Execute blocks in the modal loop, and the answer inspects the windows and then closes
// the dialog. Facts that hold only while the window exists are checked or copied out within the
// answer; the end code is compared once Run has returned. Expected places are worked out from the
// template's dialog units through MapDialogRect. The last test does without Run, because there no
// dialog appears to be answered.
constexpr unsigned kAbout = IDD_ABOUT;
constexpr unsigned kChooser = IDD_CHOOSER;
constexpr int kList = IDC_SUMMARY_LIST;

// A chooser of the program's kind: a double click on a line is its OK.
class ChooserDialog : public TWithResponses<ChooserDialog, TDialog> {
public:
    static const TResponseTable<ChooserDialog> Responses;

    // List is tied to its control by id while no window exists yet; until the dialog runs, its
    // calls give LB_ERR.
    ChooserDialog() : TWithResponses(nullptr, kChooser), List(this, kList) {}

    // Counts first, then lets TDialog::CmOk end the run with IDOK, so Oks tells how often either
    // response entry led here.
    void CmOk() {
        ++Oks;
        TDialog::CmOk();
    }

    int Oks = 0;
    TListBox List;
};

// Two different messages share one handler: the IDOK command and the list's double-click
// notification.
const TResponseTable<ChooserDialog> ChooserDialog::Responses = {
    CommandEntry<IDOK, &ChooserDialog::CmOk>(),
    NotifyEntry<kList, LBN_DBLCLK, &ChooserDialog::CmOk>(),
};

class Win32DialogTest : public testing::Test {
protected:
    // Runs the dialog with the answer and returns its end code.
    int Run(TDialog& dialog, DialogResponder::Answerer answer) {
        // Has to stand before Execute, which returns only when the dialog has ended.
        DialogResponder responder(std::move(answer));
        const int code = dialog.Execute();
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        // The expectation above does not stop the test, so an empty list must be kept from being
        // indexed.
        if (!responder.Dialogs().empty()) {
            EXPECT_FALSE(responder.Dialogs()[0].LeftOpen) << "the answer did not close it";
        }
        return code;
    }

    // Built anew with the fixture for each test, over the module that holds the program's
    // templates.
    TApplication app{nullptr, &ProgramModule()};
};

// Takes a corner and a size but converts edges, all in dialog units: horizontally base width / 4,
// vertically base height / 8. With a base of 6 by 13, a 4 by 8 rectangle at the origin ends at 6,
// 13.
TRect Mapped(TDialog& dialog, int x, int y, int w, int h) {
    TRect rect{x, y, x + w, y + h};
    dialog.MapDialogRect(rect);
    return rect;
}

// The dialog manager converts a control's corner and its size, each on its own.
TRect Placed(TDialog& dialog, const TDialogItem& item) {
    // Converting the right edge directly could be a pixel off, since each conversion rounds. With
    // a base width of 6, X 3 and W 3 give 5 + 5 = 10, while the edge at 6 units gives 9.
    const TRect corner = Mapped(dialog, item.X, item.Y, 0, 0);
    const TRect size = Mapped(dialog, 0, 0, item.W, item.H);
    return {corner.left, corner.top, corner.left + size.right, corner.top + size.bottom};
}

// The size of the bitmap a picture control shows; empty for none.
TSize PictureSize(const TDialog& dialog, std::size_t item) {
    // Without a DialogWindow behind the dialog the control is null, the message below yields 0,
    // and the size comes out empty. Controls are indexed in the order of the template's items.
    const auto* window = dynamic_cast<const DialogWindow*>(dialog.GetPort());
    const HWND control = window ? window->Controls().at(item) : nullptr;
    // The bitmap still belongs to the control, so it is not deleted here.
    const auto shown =
        reinterpret_cast<HBITMAP>(SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP bitmap{};
    if (!shown || !GetObjectW(shown, sizeof bitmap, &bitmap))
        return {};
    return {bitmap.bmWidth, bitmap.bmHeight};
}

// Through the base units of the 8-point face; the template's picture keeps its place, the
// bitmap centred in it.
TEST_F(Win32DialogTest, ControlsStandWhereTheirDialogUnitsSay) {
    for (const unsigned id : {kAbout, kChooser}) {
        TDialog dialog(nullptr, id);
        const TDialogTemplate& t = *dialog.GetTemplate();
        Run(dialog, [&](TDialog& d) {
            // Four by eight dialog units are exactly one base unit each way, so right and bottom
            // are the base units in pixels.
            const TRect base = Mapped(d, 0, 0, 4, 8);
            EXPECT_GE(base.right, 4) << "average width of an 8-point face";
            EXPECT_LE(base.right, 10);
            EXPECT_GE(base.bottom, 9) << "height of an 8-point face";
            EXPECT_LE(base.bottom, 20);
            const TRect frame = Mapped(d, 0, 0, t.W, t.H);
            EXPECT_EQ(ClientSize(d), (TSize{frame.right, frame.bottom})) << id;
            // Doubling and adding 4 before dividing by 8 rounds W * base / 4 in whole numbers: 101
            // units at base 6 are 151.5 pixels, and (1212 + 4) / 8 gives 152.
            EXPECT_EQ(frame.right, (t.W * base.right * 2 + 4) / 8) << "rounded to the nearest";
            for (std::size_t i = 0; i < t.Items.size(); ++i) {
                const TDialogItem& item = t.Items[i];
                EXPECT_EQ(ControlRect(d, i), Placed(d, item)) << id << " item " << i;
                // The static control's type is a value in the low style bits, not a flag, so it is
                // masked out and compared whole.
                const bool picture =
                    item.Class == TControlClass::Static && (item.Style & SS_TYPEMASK) == SS_BITMAP;
                if (picture) {
                    EXPECT_EQ(PictureSize(d, i), (TSize{200, 125})) << "the program's bitmap";
                } else if (item.Class != TControlClass::ListBox) {
                    EXPECT_EQ(ControlText(d, i), item.Text) << id << " item " << i;
                }
            }
            ClickCloseBox(d);
        });
    }
}

// The dialog's client area stands at the template's place in the owner's client area.
TEST_F(Win32DialogTest, PlaceIsCountedFromTheOwnersClientAreaWhichWaitsDisabled) {
    TWindow owner(nullptr);
    owner.Attr = {WS_OVERLAPPED | WS_CAPTION, 120, 90, 500, 400};
    owner.Create();
    owner.ShowWindow(SW_SHOWNORMAL);
    const HWND ownerWindow = HandleOf(owner);
    // Measured rather than taken from Attr, which places the outer window; caption and border push
    // the client area further in.
    POINT origin{0, 0};
    ClientToScreen(ownerWindow, &origin);
    TDialog dialog(&owner, kAbout);
    // Both start with the value that fails below, so an answer that never ran cannot pass.
    bool ownerEnabled = true;
    HWND ownerOfDialog = nullptr;
    Run(dialog, [&](TDialog& d) {
        // The About template's own X and Y, in dialog units; they have to follow the template if
        // it moves.
        const TRect place = Mapped(d, 37, 27, 0, 0);
        POINT client{0, 0};
        ClientToScreen(HandleOf(d), &client);
        EXPECT_EQ(client.x, origin.x + place.left);
        EXPECT_EQ(client.y, origin.y + place.top);
        // Read during the run, because the owner is enabled again by the time Execute returns.
        ownerEnabled = IsWindowEnabled(ownerWindow) != 0;
        ownerOfDialog = GetWindow(HandleOf(d), GW_OWNER);
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(ownerOfDialog, ownerWindow);
    EXPECT_FALSE(ownerEnabled) << "modal: the owner takes no input meanwhile";
    EXPECT_TRUE(IsWindowEnabled(ownerWindow)) << "and again after the run";
}

TEST_F(Win32DialogTest, EveryWayOfEndingGivesItsCode) {
    struct Case {
        const char* how;
        unsigned dialog;
        DialogResponder::Answerer answer;
        int code;
    };
    const std::vector<Case> cases = {
        {"its Ok button", kAbout, [](TDialog& d) { ClickButton(d, IDOK); }, IDOK},
        {"Return, to the default button", kAbout, [](TDialog& d) { PressDialogKey(d, VK_RETURN); },
         IDOK},
        {"Escape", kAbout, [](TDialog& d) { PressDialogKey(d, VK_ESCAPE); }, IDCANCEL},
        {"the close box", kAbout, [](TDialog& d) { ClickCloseBox(d); }, IDCANCEL},
        {"Cancel", kChooser, [](TDialog& d) { ClickButton(d, IDCANCEL); }, IDCANCEL},
        {"Return on the focused Cancel", kChooser,
         [](TDialog& d) {
             const HWND cancel = GetDlgItem(HandleOf(d), IDCANCEL);
             // TRUE says that the first parameter is a window handle. Going through the dialog
             // manager moves the default button along with the focus, which a bare SetFocus would
             // not do, and Return depends on it.
             SendMessageW(HandleOf(d), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
             PressDialogKey(d, VK_RETURN);
         },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        TDialog dialog(nullptr, c.dialog);
        bool shownWhenAnswered = false;
        int focusWhenShown = 0;
        const int code = Run(dialog, [&](TDialog& d) {
            // Both readings come before the answer, which closes the dialog and may move the
            // focus.
            shownWhenAnswered = IsShown(d);
            focusWhenShown = FocusedControl(d);
            c.answer(d);
        });
        EXPECT_EQ(code, c.code) << c.how;
        EXPECT_TRUE(shownWhenAnswered) << c.how;
        EXPECT_EQ(focusWhenShown, c.dialog == kAbout ? IDOK : kList) << "the first tab stop";
        EXPECT_FALSE(dialog.IsWindow()) << "the window goes with the run";
    }
}

TEST_F(Win32DialogTest, ListBoxKeepsItsLinesAndADoubleClickTellsTheDialog) {
    ChooserDialog dialog;
    EXPECT_EQ(dialog.List.AddString("early"), LB_ERR) << "no window yet";
    std::vector<std::string> shown;
    std::vector<int> selections;
    // Minus one stands for "never read", distinct from the 0 expected after a single click.
    int oksAfterClick = -1;
    const int code = Run(dialog, [&](TDialog&) {
        // Lines keep the order of adding: "zeta" stays at 0 though "alpha" follows it.
        EXPECT_EQ(dialog.List.AddString("zeta \xFC"), 0);
        EXPECT_EQ(dialog.List.AddString("alpha"), 1);
        EXPECT_EQ(dialog.List.AddString("mid"), 2);
        EXPECT_EQ(dialog.List.GetCount(), 3);
        char buffer[8] = "xxxxxxx";
        EXPECT_EQ(dialog.List.GetSelString(buffer, 5), LB_ERR) << "nothing selected yet";
        EXPECT_EQ(dialog.List.SetSelIndex(0), 0);
        // The text has six characters in cp1252; a limit of 7 in a buffer of 8 leaves room for the
        // terminating null.
        EXPECT_EQ(dialog.List.GetSelString(buffer, 7), 6);
        EXPECT_STREQ(buffer, "zeta \xFC") << "cp1252 there and back";
        EXPECT_EQ(dialog.List.SetSelIndex(3), LB_ERR);
        selections.push_back(SelectedLine(dialog, kList));
        shown = ListLines(dialog, kList);
        ClickListLine(dialog, kList, 2);
        selections.push_back(SelectedLine(dialog, kList));
        oksAfterClick = dialog.Oks;
        // This also ends the run through CmOk, so the answer needs no button click; the selection
        // can still be read afterwards.
        DoubleClickListLine(dialog, kList, 1);
        selections.push_back(SelectedLine(dialog, kList));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"zeta \xFC", "alpha", "mid"}));
    EXPECT_EQ(selections, (std::vector<int>{-1, 2, 1})) << "outside the list clears it";
    EXPECT_EQ(oksAfterClick, 0) << "a click only selects";
    EXPECT_EQ(code, IDOK) << "LBN_DBLCLK reached the dialog's handler";
    EXPECT_EQ(dialog.Oks, 1);
}

TEST_F(Win32DialogTest, ALineWiderThanTheListScrollsSideways) {
    ChooserDialog dialog;
    // One reading after each added line shows that the long line, not the list itself, brings the
    // range.
    std::vector<int> ranges;
    Run(dialog, [&](TDialog& d) {
        dialog.List.AddString("short");
        ranges.push_back(SidewaysRange(d, kList));
        dialog.List.AddString(std::string(200, 'W').c_str());
        ranges.push_back(SidewaysRange(d, kList));
        ClickButton(d, IDCANCEL);
    });
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], 0);
    EXPECT_GT(ranges[1], 1000) << "two hundred wide letters";
}

TEST_F(Win32DialogTest, ListBoxBoundToAMissingControlFails) {
    class Unbound : public TDialog {
    public:
        // The About template has no control with this id. Construction succeeds all the same, and
        // the dialog runs and closes normally; only the list's calls fail.
        Unbound() : TDialog(nullptr, kAbout), List(this, kList) {}
        TListBox List;
    } dialog;
    Run(dialog, [&](TDialog& d) {
        EXPECT_EQ(dialog.List.AddString("line"), LB_ERR);
        EXPECT_EQ(dialog.List.SetSelIndex(0), LB_ERR);
        EXPECT_EQ(dialog.List.GetCount(), LB_ERR);
        ClickButton(d, IDOK);
    });
}

// The dialog manager makes no child window without a parent: such a dialog is never shown,
// and its run ends at once, as often as it is tried.
TEST_F(Win32DialogTest, DialogTheSystemRefusesToMakeEndsWithMinusOne) {
    static const TResourceScript script{
        .Menus = {},
        .Strings = {},
        .Dialogs = {{.Id = kAbout,
                     .Caption = "Orphan",
                     .X = 0,
                     .Y = 0,
                     .W = 100,
                     .H = 50,
                     .Style = WS_CHILD | WS_VISIBLE,
                     .FontName = nullptr,
                     .FontPoints = 0,
                     .Items = {}}},
        .Bitmaps = {},
        .Icons = {},
    };
    TModule module{script};
    // The module given here supplies the template, although the id is also that of the program's
    // About box.
    TDialog dialog(nullptr, kAbout, &module);
    // With the template found, the -1 below can only come from making the window.
    ASSERT_NE(dialog.GetTemplate(), nullptr);
    DialogResponder responder;
    // The second attempt shows that a failed run leaves the dialog object fit to be executed
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(dialog.Execute(), -1) << attempt;
        EXPECT_FALSE(dialog.IsWindow()) << attempt;
    }
    EXPECT_TRUE(responder.Dialogs().empty()) << "nothing was shown to answer";
}

}  // namespace
