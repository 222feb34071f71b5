// The frame over Win32 as the program builds it, with the program's own resources: where the
// system puts it and its bars, its menu and the keys the menu names, the scroll bars, and what
// a person does on its menu and bars through the testing actions: hints in the status bar,
// buttons that send their commands, and their tooltips.
#include "platform/owl/application.h"
#include "platform/owl/button_gadget.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/messages.h"
#include "platform/owl/rect.h"
#include "platform/owl/scroller.h"
#include "platform/owl/status_bar.h"
#include "platform/owl/testing/frame_actions.h"
#include "platform/owl/text_gadget.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/win32/menu_keys.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/window_styles.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned>& Commands() {
    static std::vector<unsigned> commands;
    return commands;
}

// Answers Reload and Open, as the quest view does, and scrolls 1 000 lines of 10 pixels.
class View : public TWithResponses<View, TWindow> {
public:
    View() : TWithResponses(nullptr) {
        Attr.Style = WS_VSCROLL | WS_HSCROLL;
        Scroller = std::make_unique<TScroller>(this, 1, 10, 0, 1000);
    }
    void CmReload() { Commands().push_back(CM_RELOAD); }
    void CmOpen() { Commands().push_back(CM_OPEN); }

    static inline const TResponseTable<View> Responses = {
        CommandEntry<CM_RELOAD, &View::CmReload>(),
        CommandEntry<CM_OPEN, &View::CmOpen>(),
    };
};

class Win32FrameTest : public testing::Test {
protected:
    Win32FrameTest() {
        Commands().clear();
        view = new View;
        frame = new TDecoratedFrame(nullptr, "Zarvik", view, true);
        frame->Attr.X = 75;
        frame->Attr.Y = 50;
        frame->Attr.W = 650;
        frame->Attr.H = 450;
        status = new TStatusBar(frame, TGadget::Recessed);
        status->Insert(*new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 20));
        tools = new TControlBar(frame, TGadgetWindow::Vertical);
        for (const unsigned id : {CM_RELOAD, CM_OPEN, CM_SAVEAS})
            tools->Insert(*new TButtonGadget(id, static_cast<int>(id)));
        tools->SetHintMode(TGadgetWindow::EnterHints);
        frame->Insert(*status, TDecoratedFrame::Bottom);
        frame->Insert(*tools, TDecoratedFrame::Left);
        frame->AssignMenu("COMMANDS");
        app.SetMainWindow(frame);
        EXPECT_TRUE(app.Start());
        app.RunUntilIdle();
    }

    // The frame's outer rectangle on the screen.
    TRect OuterRect() const {
        RECT r{};
        GetWindowRect(HandleOf(*frame), &r);
        return {r.left, r.top, r.right, r.bottom};
    }

    // A window's rectangle in the frame's client area.
    RECT PlaceOf(const TWindow& window) const {
        RECT r{};
        GetWindowRect(HandleOf(window), &r);
        MapWindowPoints(nullptr, HandleOf(*frame), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    std::string PopupTitle(int index) const {
        wchar_t text[64];
        const int length = GetMenuStringW(GetMenu(HandleOf(*frame)), static_cast<UINT>(index), text,
                                          64, MF_BYPOSITION);
        std::string title;
        for (int i = 0; i < length; ++i)
            title += static_cast<char>(text[i]);
        return title;
    }

    // The key typed with Ctrl held, as the message loop meets it in the view.
    void TypeWithCtrl(WORD key) {
        BYTE state[256] = {};
        GetKeyboardState(state);
        state[VK_CONTROL] = 0x80;
        SetKeyboardState(state);
        MSG message{HandleOf(*view), WM_KEYDOWN, key, 1, 0, {}};
        TranslateFrameAccelerator(message);
        state[VK_CONTROL] = 0;
        SetKeyboardState(state);
        app.RunUntilIdle();
    }

    const TGadget& Button(unsigned id) const { return *tools->GadgetWithId(static_cast<int>(id)); }

    TApplication app{nullptr, &ProgramModule()};
    View* view = nullptr;
    TDecoratedFrame* frame = nullptr;
    TStatusBar* status = nullptr;
    TControlBar* tools = nullptr;
};

TEST_F(Win32FrameTest, FrameStandsWhereItWasPutWithItsBarsAroundTheView) {
    EXPECT_EQ(OuterRect(), (TRect{75, 50, 75 + 650, 50 + 450}));

    RECT client{};
    GetClientRect(HandleOf(*frame), &client);
    const RECT bar = PlaceOf(*status), toolBar = PlaceOf(*tools), shown = PlaceOf(*view);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.right, client.right);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.bottom - bar.top, status->GetDesiredSize().cy);
    EXPECT_EQ(toolBar.left, 0);
    EXPECT_EQ(toolBar.top, 0);
    EXPECT_EQ(toolBar.bottom, bar.top);
    EXPECT_EQ(toolBar.right, tools->GetDesiredSize().cx);
    EXPECT_EQ(shown.left, toolBar.right);
    EXPECT_EQ(shown.top, 0);
    EXPECT_EQ(shown.right, client.right);
    EXPECT_EQ(shown.bottom, bar.top);
}

// Minimized, the frame leaves its windows as they stand; a place given meanwhile is where it
// is restored to, with its windows laid out anew there.
TEST_F(Win32FrameTest, MinimizedFrameKeepsItsWindowsAndIsRestoredWhereItWasMoved) {
    const RECT before = PlaceOf(*view);
    frame->ShowWindow(SW_MINIMIZE);
    app.RunUntilIdle();
    ASSERT_TRUE(IsIconic(HandleOf(*frame)));
    frame->MoveWindow(100, 80, 500, 300);
    app.RunUntilIdle();
    EXPECT_TRUE(IsIconic(HandleOf(*frame))) << "a move does not restore it";
    EXPECT_EQ(view->GetClientRect().Height(), before.bottom - before.top);

    frame->ShowWindow(SW_RESTORE);
    app.RunUntilIdle();
    EXPECT_EQ(OuterRect(), (TRect{100, 80, 100 + 500, 80 + 300}));
    RECT client{};
    GetClientRect(HandleOf(*frame), &client);
    EXPECT_EQ(PlaceOf(*view).right, client.right);
    EXPECT_EQ(PlaceOf(*status).bottom, client.bottom);
}

// Aware of each screen's scale, the frame moved onto a screen of another scale takes the place
// and size that the system proposes there, and lays its windows out in it.
TEST_F(Win32FrameTest, OnAScreenOfAnotherScaleTheFrameTakesTheProposedRectangle) {
    RECT proposed{150, 100, 150 + 975, 100 + 675};
    SendMessageW(HandleOf(*frame), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&proposed));
    app.RunUntilIdle();
    EXPECT_EQ(OuterRect(), (TRect{150, 100, 150 + 975, 100 + 675}));
    RECT client{};
    GetClientRect(HandleOf(*frame), &client);
    EXPECT_EQ(PlaceOf(*view).right, client.right);
    EXPECT_EQ(PlaceOf(*status).bottom, client.bottom);
}

TEST_F(Win32FrameTest, MenuBarComesFromTheMenuResource) {
    EXPECT_EQ(GetMenuItemCount(GetMenu(HandleOf(*frame))), 4);
    EXPECT_EQ(PopupTitle(0), "&File");
    EXPECT_EQ(PopupTitle(3), "&Help");
    EXPECT_EQ(frame->GetMenuItemText(CM_OPEN), "&Open...\tCtrl+O");
    EXPECT_EQ(frame->GetMenuItemText(CM_ZOOMIN), "Zoom &In\tCtrl++");
    EXPECT_EQ(frame->GetMenuItemText(999), "");
}

// As a popup opens, its items are enabled iff the command route answers them.
TEST_F(Win32FrameTest, PopupItemsAreEnabledWhenSomethingAnswersThem) {
    const HMENU file = GetSubMenu(GetMenu(HandleOf(*frame)), 0);
    SendMessageW(HandleOf(*frame), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    const auto grayed = [&](unsigned id) {
        return (GetMenuState(file, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    EXPECT_FALSE(grayed(CM_RELOAD));
    EXPECT_FALSE(grayed(CM_OPEN));
    EXPECT_FALSE(grayed(CM_EXIT));  // the application's
    EXPECT_TRUE(grayed(CM_SAVEAS));
    EXPECT_TRUE(grayed(CM_SORT));
}

TEST_F(Win32FrameTest, KeysTheMenuNamesSendItsCommandsFromInsideTheFrame) {
    TypeWithCtrl('O');
    EXPECT_EQ(Commands(), (std::vector<unsigned>{CM_OPEN}));
    TypeWithCtrl('S');  // Save As: nothing answers it, its item is grey
    TypeWithCtrl('K');  // no item names it
    EXPECT_EQ(Commands(), (std::vector<unsigned>{CM_OPEN}));
}

TEST_F(Win32FrameTest, ScrollBarMovedByTheUserMovesTheScroller) {
    const HWND shown = HandleOf(*view);
    ASSERT_TRUE(GetWindowLongW(shown, GWL_STYLE) & WS_VSCROLL);
    SendMessageW(shown, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(view->Scroller->YPos(), 1);
    SendMessageW(shown, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(view->Scroller->YPos(), 1 + view->Scroller->YPage());
    SendMessageW(shown, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(view->Scroller->YPos(), view->Scroller->YRange());
    EXPECT_EQ(GetScrollPos(shown, SB_VERT), view->Scroller->YRange());
    SendMessageW(shown, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(view->Scroller->YPos(), view->Scroller->YRange());
    SendMessageW(shown, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(view->Scroller->YPos(), 0);
    SendMessageW(shown, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_GT(view->Scroller->YPos(), 0);
    EXPECT_FALSE(GetWindowLongW(shown, GWL_STYLE) & WS_HSCROLL);  // nothing to scroll sideways
}

TEST_F(Win32FrameTest, MenuShowsItsItemsAndTheHintOfTheHighlightedOne) {
    EXPECT_EQ(PopupTitles(*frame), (std::vector<std::string>{"&File", "&Edit", "&View", "&Help"}));
    OpenPopup(*frame, 0);
    const std::vector<MenuItemShown> items = PopupItems(*frame, 0);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[1].Text, "&Open...\tCtrl+O");
    EXPECT_TRUE(items[1].Enabled);
    EXPECT_FALSE(items[3].Enabled);  // Sort: nothing answers it here
    EXPECT_EQ(items[4].Id, 0u);      // the separator
    HighlightMenuItem(*frame, CM_OPEN);
    EXPECT_EQ(status->GetHintText(), "Open another save game");
    PointAtSeparator(*frame, 0, 4);
    EXPECT_EQ(status->GetHintText(), "");
    ClosePopup(*frame, 0);
    EXPECT_EQ(status->GetHintText(), "");
    PickMenuItem(*frame, CM_OPEN);
    PickMenuItem(*frame, CM_SORT);  // greyed: no command
    app.RunUntilIdle();
    EXPECT_EQ(Commands(), (std::vector<unsigned>{CM_OPEN}));
}

TEST_F(Win32FrameTest, ButtonsSendTheirCommandsAndShowTheirHintsAndTooltips) {
    MovePointer(*tools, CentreOf(Button(CM_OPEN)));
    EXPECT_EQ(status->GetHintText(), "Open another save game");
    EXPECT_EQ(TooltipAt(*tools, CentreOf(Button(CM_OPEN))), "Open");
    EXPECT_EQ(TooltipAt(*tools, CentreOf(Button(CM_RELOAD))), "Reload");
    EXPECT_EQ(TooltipAt(*tools, {1, 1}), "");
    PressGadget(*tools, Button(CM_OPEN));
    app.RunUntilIdle();
    EXPECT_EQ(Commands(), (std::vector<unsigned>{CM_OPEN}));
    PointerLeaves(*tools);
    EXPECT_EQ(status->GetHintText(), "");
}

TEST_F(Win32FrameTest, TooltipShowsOnceThePointerRests) {
    // Other test programs show their windows on the same display, where this one stands too;
    // the pointer is to rest on this one.
    SetWindowPos(HandleOf(*frame), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(TooltipAfterRest(*tools, CentreOf(Button(CM_OPEN))), "Open");
}

}  // namespace
