// What every kind of port does with its window.
#include "platform/owl/win32/win32_port.h"

#include "platform/owl/win32/win32_text.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

namespace {

int BarOf(owl::ScrollAxis axis) {
    return axis == owl::ScrollAxis::Horizontal ? SB_HORZ : SB_VERT;
}

// Where a minimized window goes when it is restored, counted from the work area's corner, not
// the screen's.
void SetRestoredPlace(HWND hwnd, int x, int y, int width, int height) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd, &placement))
        return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int left = x - (monitor.rcWork.left - monitor.rcMonitor.left);
    const int top = y - (monitor.rcWork.top - monitor.rcMonitor.top);
    placement.rcNormalPosition = {left, top, left + width, top + height};
    placement.showCmd = SW_SHOWMINNOACTIVE;
    SetWindowPlacement(hwnd, &placement);
}

}  // namespace

namespace win32_port {

bool Exists(HWND hwnd) {
    return hwnd && IsWindow(hwnd);
}

bool IsTopLevel(HWND hwnd) {
    return Exists(hwnd) && !(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD);
}

void SetTitle(HWND hwnd, std::string_view text) {
    if (Exists(hwnd))
        SetWindowTextW(hwnd, WideFromCp1252(text).c_str());
}

TRect ClientRect(HWND hwnd) {
    RECT r{};
    if (Exists(hwnd))
        GetClientRect(hwnd, &r);
    return {0, 0, r.right, r.bottom};
}

TPoint ScreenToClient(HWND hwnd, const TPoint& screen) {
    POINT point{screen.x, screen.y};
    ::ScreenToClient(hwnd, &point);
    return {point.x, point.y};
}

// A top-level window's rectangle is its outer frame's, as CreateWindow takes it. A minimized
// window takes it as the place it is restored to.
void Move(HWND hwnd, int x, int y, int width, int height) {
    if (!Exists(hwnd))
        return;
    if (IsIconic(hwnd))
        SetRestoredPlace(hwnd, x, y, width, height);
    else
        MoveWindow(hwnd, x, y, width, height, TRUE);
}

// A minimized or maximized window keeps its restored place counted from the work area's corner.
TRect RestoredRect(HWND hwnd) {
    RECT r{};
    if (!Exists(hwnd))
        return {};
    if (!IsTopLevel(hwnd)) {
        GetWindowRect(hwnd, &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
        return {r.left, r.top, r.right, r.bottom};
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!(IsIconic(hwnd) || IsZoomed(hwnd)) || !GetWindowPlacement(hwnd, &placement)) {
        GetWindowRect(hwnd, &r);
        return {r.left, r.top, r.right, r.bottom};
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int dx = monitor.rcWork.left - monitor.rcMonitor.left;
    const int dy = monitor.rcWork.top - monitor.rcMonitor.top;
    const RECT& normal = placement.rcNormalPosition;
    return {normal.left + dx, normal.top + dy, normal.right + dx, normal.bottom + dy};
}

bool Show(HWND hwnd, int cmdShow) {
    return Exists(hwnd) && ShowWindow(hwnd, cmdShow) != 0;
}

void Close(HWND hwnd) {
    if (Exists(hwnd))
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Invalidate(HWND hwnd) {
    if (Exists(hwnd))
        ::InvalidateRect(hwnd, nullptr, TRUE);
}

void InvalidateRect(HWND hwnd, const TRect& rect) {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    if (Exists(hwnd))
        ::InvalidateRect(hwnd, &r, TRUE);
}

void Post(HWND hwnd, const TMessage& message) {
    if (Exists(hwnd))
        PostMessageW(hwnd, message.Msg, message.Param1, message.Param2);
}

void SetFocus(HWND hwnd) {
    if (Exists(hwnd))
        ::SetFocus(hwnd);
}

bool HoldsFocus(HWND hwnd) {
    const HWND focus = GetFocus();
    return Exists(hwnd) && focus && (focus == hwnd || IsChild(hwnd, focus));
}

void ScrollClient(HWND hwnd, int dx, int dy) {
    if (Exists(hwnd))
        ScrollWindowEx(hwnd, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
}

// The bar's positions run from 0 to the range: the system's last position is the range less
// the page, plus one.
void SetScrollBar(HWND hwnd, owl::ScrollAxis axis, int range, int page, int position) {
    if (!Exists(hwnd))
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nMax = std::max(range, 0) + std::max(page - 1, 0);
    info.nPos = position;
    SetScrollInfo(hwnd, BarOf(axis), &info, TRUE);
}

void ShowScrollBar(HWND hwnd, owl::ScrollAxis axis, bool shown) {
    if (Exists(hwnd))
        ::ShowScrollBar(hwnd, BarOf(axis), shown);
}

// Its parent lays its children out again.
void SizeWishChanged(HWND hwnd) {
    if (Exists(hwnd))
        SendMessageW(GetParent(hwnd), kSizeWishChanged, 0, 0);
}

}  // namespace win32_port
