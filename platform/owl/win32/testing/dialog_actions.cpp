// Clicks, keys and the close box on a dialog's windows, sent as the window system sends them,
// so that the dialog manager and the controls answer as they answer a person.
#include "platform/owl/testing/dialog_actions.h"

#include "platform/owl/dialog.h"
#include "platform/owl/messages.h"
#include "platform/owl/win32/dialog_window.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

namespace {

// Null when the dialog has no window or its port is of another kind; the actions then do nothing
// and the queries give empty results.
const DialogWindow* WindowOf(const TDialog& dialog) {
    return dialog.IsWindow() ? dynamic_cast<const DialogWindow*>(dialog.GetPort()) : nullptr;
}

// An id that belongs to another kind of control gives null, so list box messages reach only list
// boxes.
HWND ListOf(const TDialog& dialog, int listId) {
    const DialogWindow* window = WindowOf(dialog);
    const HWND list = window ? window->Control(listId) : nullptr;
    return list && IsListBoxControl(list) ? list : nullptr;
}

// The item is a position in Controls(), not a control id; one past the end gives null.
HWND ControlAt(const TDialog& dialog, std::size_t item) {
    const DialogWindow* window = WindowOf(dialog);
    return window && item < window->Controls().size() ? window->Controls()[item] : nullptr;
}

// The middle of a line, scrolled into view first; false when there is no such line.
bool LineMiddle(HWND list, int index, LPARAM& at) {
    RECT line;
    if (!list || index < 0 || index >= SendMessageW(list, LB_GETCOUNT, 0, 0))
        return false;
    // Scrolling comes first because LB_GETITEMRECT answers for the current scroll position.
    SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&line));
    // Client coordinates packed as a mouse message carries them: a line from 0,16 to 100,32 gives
    // 50,24.
    at = MAKELPARAM((line.left + line.right) / 2, (line.top + line.bottom) / 2);
    return true;
}

// The list box captures the mouse on the press, so the release must follow to end its tracking.
void Click(HWND list, LPARAM at) {
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
}

}  // namespace

void ClickButton(TDialog& dialog, int id) {
    const DialogWindow* window = WindowOf(dialog);
    if (const HWND button = window ? window->Control(id) : nullptr)
        SendMessageW(button, BM_CLICK, 0, 0);
}

void ClickListLine(TDialog& dialog, int listId, int index) {
    const HWND list = ListOf(dialog, listId);
    LPARAM at = 0;
    if (LineMiddle(list, index, at))
        Click(list, at);
}

void DoubleClickListLine(TDialog& dialog, int listId, int index) {
    const HWND list = ListOf(dialog, listId);
    LPARAM at = 0;
    if (!LineMiddle(list, index, at))
        return;
    // Windows reports a double click as press, release, double click, release, so a whole single
    // click goes first.
    Click(list, at);
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
}

// The dialog manager takes the key where the focus is, as in the modal run's loop.
void PressDialogKey(TDialog& dialog, unsigned virtualKey) {
    const DialogWindow* window = WindowOf(dialog);
    if (!window)
        return;
    const HWND focus = GetFocus();
    // With the focus outside the dialog, or nowhere, the key goes to the dialog's own window.
    const HWND target = focus && IsChild(window->Handle(), focus) ? focus : window->Handle();
    for (const UINT msg : {UINT{WM_KEYDOWN}, UINT{WM_KEYUP}}) {
        // The press carries a repeat count of one; the release adds the top two bits, for a key
        // that was down and is now let go.
        MSG key{target, msg, virtualKey, msg == WM_KEYDOWN ? 1 : 0xC0000001, GetTickCount(), {}};
        // IsDialogMessageW dispatches what it handles, so dispatching again would deliver the key
        // twice.
        if (!IsDialogMessageW(window->Handle(), &key))
            DispatchMessageW(&key);
    }
}

void ClickCloseBox(TDialog& dialog) {
    // This is the command the close box itself gives; default handling turns it into WM_CLOSE.
    if (const DialogWindow* window = WindowOf(dialog))
        SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool IsShown(const TDialog& dialog) {
    const DialogWindow* window = WindowOf(dialog);
    return window && IsWindowVisible(window->Handle());
}

std::vector<std::string> ListLines(const TDialog& dialog, int listId) {
    std::vector<std::string> lines;
    const HWND list = ListOf(dialog, listId);
    const LRESULT count = list ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the ending zero that LB_GETTEXT writes, hence one more
        // character; the resize below drops it again.
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1,
                          L'\0');
        line.resize(static_cast<std::size_t>(
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
        lines.push_back(Cp1252FromWide(line));
    }
    return lines;
}

int SelectedLine(const TDialog& dialog, int listId) {
    const HWND list = ListOf(dialog, listId);
    // -1 stands both for no such list and for no selected line, as LB_ERR is -1.
    return list ? static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)) : -1;
}

int FocusedControl(const TDialog& dialog) {
    const DialogWindow* window = WindowOf(dialog);
    if (!window)
        return 0;
    const auto& controls = window->Controls();
    const auto found = std::ranges::find(controls, GetFocus());
    // The cast brings a 16-bit id back to its signed value, so 0xFFFF reads as -1. 0 means no
    // control has the focus.
    return found == controls.end() ? 0 : static_cast<short>(GetDlgCtrlID(*found));
}

// A list box never shortens a line: what does not fit scrolls sideways.
int SidewaysRange(const TDialog& dialog, int listId) {
    const HWND list = ListOf(dialog, listId);
    SCROLLINFO bar{sizeof bar, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    if (!list || !(GetWindowLongPtrW(list, GWL_STYLE) & WS_HSCROLL) ||
        !GetScrollInfo(list, SB_HORZ, &bar))
        return 0;
    // The range counts both ends: with nMax 199 and a page of 150 the text can move 199 - 150 + 1
    // = 50. A page wider than the range gives 0.
    return std::max(0, bar.nMax - static_cast<int>(bar.nPage) + 1);
}

TSize ClientSize(const TDialog& dialog) {
    const DialogWindow* window = WindowOf(dialog);
    const TRect client = window ? window->ClientRect() : TRect{};
    return {client.right, client.bottom};
}

TRect ControlRect(const TDialog& dialog, std::size_t item) {
    const HWND control = ControlAt(dialog, item);
    RECT place{};
    if (!control)
        return {};
    GetWindowRect(control, &place);
    // Two points are mapped, the rectangle's corners, from the screen to the parent's client area.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right, place.bottom};
}

std::string ControlText(const TDialog& dialog, std::size_t item) {
    const HWND control = ControlAt(dialog, item);
    if (!control)
        return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return Cp1252FromWide(text);
}
