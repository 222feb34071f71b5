// ZarvikApp::InitMainWindow: the quest view in the main frame with its status bar, its
// vertical tool bar, its menu and its icons, built in this order, at the place the frame had
// when it last closed.
#include "ui/zarvikapp.h"

#include "platform/owl/button_gadget.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/gadget_window_font.h"
#include "platform/owl/separator_gadget.h"
#include "platform/owl/status_bar.h"
#include "platform/owl/text_gadget.h"
#include "res/resource_ids.h"
#include "ui/draw_window.h"
#include "ui/main_frame.h"
#include "ui/window_place.h"

namespace {

// Builds the main window from the inside out and keeps its place between runs. InitMainWindow
// makes four text gadgets, gives them to the quest view, wraps the view in the frame and then puts
// the same gadgets into the status bar, so that view and bar share them. The frame opens where
// StartPlace says, and CanClose stores its rectangle under the same key.
constexpr const char* kFrameCaption = "Zarvik";
constexpr const char* kMenu = "COMMANDS";
constexpr unsigned kStatusChars = 20;
constexpr unsigned kDeadlineChars = 24;  // "Overdue: 12, due soon: 34"
constexpr unsigned kPartyChars = 18;     // "Party: in Augsburg"
constexpr unsigned kChangesChars = 30;   // "Since DKSAVE2.SAV: 1 new, 2 gone"
constexpr int kToolBarPoints = 10;

// The command's number is also the resource number of the button's bitmap, so a new button needs a
// bitmap under that number. Buttons start disabled; the framework's command enabling turns them
// on.
TButtonGadget* Button(unsigned command) {
    return new TButtonGadget(command, static_cast<int>(command), TButtonGadget::Command, false,
                             TButtonGadget::Up);
}

}  // namespace

void ZarvikApp::InitMainWindow() {
    // The gadgets come before the view, whose constructor takes two of them.
    auto* statusText =
        new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, kStatusChars, nullptr, nullptr);
    auto* deadlineText =
        new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, kDeadlineChars, nullptr, nullptr);
    auto* partyText =
        new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, kPartyChars, nullptr, nullptr);
    auto* changesText =
        new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, kChangesChars, nullptr, nullptr);
    auto* view = new DrawWindow(nullptr, statusText, deadlineText);
    view->SetPartyText(partyText);
    view->SetChangesText(changesText);
    if (!GameDirectoryFound)
        view->SetWithoutGameDirectory();
    auto* frame = new MainFrame(kFrameCaption, view);
    const TRect place = StartPlace(kFramePlaceKey, kFirstPlace);
    // Attr takes a position and a size, not edges, and must be set before the window is created.
    // The first place, 75, 50, 725, 500, gives W 650 and H 450 where the work area has room.
    frame->Attr.X = place.left;
    frame->Attr.Y = place.top;
    frame->Attr.W = place.Width();
    frame->Attr.H = place.Height();

    auto* statusBar = new TStatusBar(frame, TGadget::Recessed, 0, nullptr);
    // After puts each gadget behind the one before, so the order of these calls is the order on
    // the bar. The bar owns its gadgets, hence no delete here.
    statusBar->Insert(*statusText, TGadgetWindow::After);
    statusBar->Insert(*deadlineText, TGadgetWindow::After);
    statusBar->Insert(*partyText, TGadgetWindow::After);
    statusBar->Insert(*changesText, TGadgetWindow::After);
    // This gadget is the bar's own and exists only once the bar does, so the view gets it later
    // than the other four.
    view->SetDirectoryText(&statusBar->GetMessageGadget());

    auto* toolBar = new TControlBar(frame, TGadgetWindow::Vertical,
                                    new TGadgetWindowFont(kToolBarPoints, false, false));
    toolBar->Insert(*new TSeparatorGadget(0, 0), TGadgetWindow::After);
    toolBar->Insert(*Button(CM_RELOAD), TGadgetWindow::After);
    toolBar->Insert(*Button(CM_OPEN), TGadgetWindow::After);
    toolBar->Insert(*Button(CM_SAVEAS), TGadgetWindow::After);
    toolBar->Insert(*new TSeparatorGadget(0, 0), TGadgetWindow::After);
    toolBar->Insert(*Button(CM_SORT), TGadgetWindow::After);
    toolBar->Insert(*new TSeparatorGadget(0, 0), TGadgetWindow::After);
    toolBar->Insert(*Button(CM_ABOUT), TGadgetWindow::After);
    // Hints appear as the pointer enters a button, not only when it is pressed.
    toolBar->SetHintMode(TGadgetWindow::EnterHints);

    frame->Insert(*statusBar, TDecoratedFrame::Bottom);
    frame->Insert(*toolBar, TDecoratedFrame::Left);

    // Must come before the calls below, which reach the frame through GetMainWindow().
    SetMainWindow(frame);
    GetMainWindow()->AssignMenu(kMenu);
    GetMainWindow()->SetIcon(GetModule(), IDI_LARGE);
    GetMainWindow()->SetIconSm(GetModule(), IDI_SMALL);
}

bool ZarvikApp::CanClose() {
    // Without a main window there is no place to keep. Closing is allowed either way, whether or
    // not the place could be written.
    if (const TFrameWindow* frame = GetMainWindow())
        SavePlace(kFramePlaceKey, frame->GetRestoredRect());
    return true;
}
