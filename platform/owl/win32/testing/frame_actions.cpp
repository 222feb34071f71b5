// The person's actions on a frame's menu and on its bars, sent as the system sends them: the
// menu's modal loop is left out, its messages to the frame are not.
#include "platform/owl/testing/frame_actions.h"

#include "platform/owl/frame_window.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/run_messages.h"
#include "platform/owl/win32/port_tooltip.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/win32/windows_api.h"

namespace {

// Enough for the tooltip's delay, whatever the system makes it.
constexpr int kRestLimitMs = 3000;

bool buttonHeld = false;

HMENU BarOf(const TFrameWindow& frame) {
    const HWND window = HandleOf(frame);
    return window ? GetMenu(window) : nullptr;
}

HMENU PopupOf(const TFrameWindow& frame, int popup) {
    const HMENU bar = BarOf(frame);
    return bar && popup >= 0 ? GetSubMenu(bar, popup) : nullptr;
}

std::string TextOf(HMENU menu, UINT position) {
    wchar_t text[256];
    const int length = GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    return length > 0 ? Cp1252FromWide({text, static_cast<std::size_t>(length)}) : std::string();
}

// The popup that holds the item with the command; null when there is none.
HMENU PopupWith(const TFrameWindow& frame, unsigned id) {
    const HMENU bar = BarOf(frame);
    for (int i = 0; bar && i < GetMenuItemCount(bar); ++i) {
        const HMENU popup = GetSubMenu(bar, i);
        if (popup && GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1))
            return popup;
    }
    return nullptr;
}

void Select(const TFrameWindow& frame, unsigned item, unsigned flags, HMENU menu) {
    SendMessageW(HandleOf(frame), WM_MENUSELECT, MAKEWPARAM(item, flags),
                 reinterpret_cast<LPARAM>(menu));
}

void MouseOnBar(TGadgetWindow& bar, UINT message, const TPoint& at) {
    if (message == WM_LBUTTONDOWN)
        buttonHeld = true;
    else if (message == WM_LBUTTONUP)
        buttonHeld = false;
    if (const HWND window = HandleOf(bar))
        SendMessageW(window, message, buttonHeld ? MK_LBUTTON : 0, MAKELPARAM(at.x, at.y));
}

std::string ShownTooltip(HWND tooltip) {
    if (!tooltip || !IsWindowVisible(tooltip))
        return {};
    wchar_t text[512];
    const int length = GetWindowTextW(tooltip, text, 512);
    return length > 0 ? Cp1252FromWide({text, static_cast<std::size_t>(length)}) : std::string();
}

}  // namespace

// The popup's items are enabled as it opens, then its title is highlighted.
void OpenPopup(TFrameWindow& frame, int popup) {
    const HMENU menu = PopupOf(frame, popup);
    if (!menu)
        return;
    SendMessageW(HandleOf(frame), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                 MAKELPARAM(popup, FALSE));
    Select(frame, static_cast<unsigned>(popup), MF_POPUP | MF_HILITE, BarOf(frame));
}

void ClosePopup(TFrameWindow& frame, int popup) {
    if (PopupOf(frame, popup))
        Select(frame, 0, owl::kMenuClosed, nullptr);
}

void HighlightMenuItem(TFrameWindow& frame, unsigned id) {
    if (const HMENU popup = PopupWith(frame, id))
        Select(frame, id, MF_HILITE, popup);
}

void PointAtSeparator(TFrameWindow& frame, int popup, int place) {
    const HMENU menu = PopupOf(frame, popup);
    if (menu && place >= 0 &&
        (GetMenuState(menu, static_cast<UINT>(place), MF_BYPOSITION) & MF_SEPARATOR))
        Select(frame, 0, MF_SEPARATOR | MF_HILITE, menu);
}

// As the menu closes after a click on an enabled item, it sends the item's command.
void PickMenuItem(TFrameWindow& frame, unsigned id) {
    const HMENU popup = PopupWith(frame, id);
    if (!popup || (GetMenuState(popup, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)))
        return;
    Select(frame, 0, owl::kMenuClosed, nullptr);
    PostMessageW(HandleOf(frame), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

std::vector<std::string> PopupTitles(const TFrameWindow& frame) {
    std::vector<std::string> titles;
    const HMENU bar = BarOf(frame);
    for (int i = 0; bar && i < GetMenuItemCount(bar); ++i)
        titles.push_back(TextOf(bar, static_cast<UINT>(i)));
    return titles;
}

std::vector<MenuItemShown> PopupItems(const TFrameWindow& frame, int popup) {
    std::vector<MenuItemShown> items;
    const HMENU menu = PopupOf(frame, popup);
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        const auto position = static_cast<UINT>(i);
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            items.push_back({0, "", false});
            continue;
        }
        items.push_back({GetMenuItemID(menu, i), TextOf(menu, position),
                         !(state & (MF_GRAYED | MF_DISABLED)), (state & MF_CHECKED) != 0});
    }
    return items;
}

void MovePointer(TGadgetWindow& bar, const TPoint& at) {
    MouseOnBar(bar, WM_MOUSEMOVE, at);
}

void PressPointer(TGadgetWindow& bar, const TPoint& at) {
    MouseOnBar(bar, WM_LBUTTONDOWN, at);
}

void ReleasePointer(TGadgetWindow& bar, const TPoint& at) {
    MouseOnBar(bar, WM_LBUTTONUP, at);
}

void PointerLeaves(TGadgetWindow& bar) {
    if (const HWND window = HandleOf(bar))
        SendMessageW(window, WM_MOUSELEAVE, 0, 0);
}

// What the tooltip window asks the bar for once the pointer has rested there.
std::string TooltipAt(TGadgetWindow& bar, const TPoint& at) {
    const HWND tooltip = TooltipOf(bar.GetPort());
    if (!tooltip)
        return {};
    SendMessageW(tooltip, TTM_POP, 0, 0);
    MovePointer(bar, at);
    NMTTDISPINFOW info{};
    info.hdr = {tooltip, 0, static_cast<UINT>(TTN_GETDISPINFOW)};
    SendMessageW(HandleOf(bar), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText ? Cp1252FromWide(info.lpszText) : std::string();
}

// The pointer put there as the system moves it, so the tooltip's own timer decides whether
// a tip shows.
std::string TooltipAfterRest(TGadgetWindow& bar, const TPoint& at) {
    const HWND tooltip = TooltipOf(bar.GetPort());
    if (!tooltip)
        return {};
    SendMessageW(tooltip, TTM_POP, 0, 0);
    POINT screen{at.x, at.y};
    ClientToScreen(HandleOf(bar), &screen);
    SetCursorPos(screen.x, screen.y);
    MovePointer(bar, at);
    RunMessagesUntil([tooltip] { return IsWindowVisible(tooltip) != FALSE; }, kRestLimitMs);
    return ShownTooltip(tooltip);
}
