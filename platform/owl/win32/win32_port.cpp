// What every kind of port does with its window.
#include "platform/owl/win32/win32_port.h"

#include "platform/owl/win32/win32_text.h"

#include <algorithm>

namespace {

int BarOf(owl::ScrollAxis axis) {
    return axis == owl::ScrollAxis::Horizontal ? SB_HORZ : SB_VERT;
}

}  // namespace

namespace win32_port {

void SetTitle(HWND hwnd, std::string_view text) {
    if (hwnd)
        SetWindowTextW(hwnd, WideFromCp1252(text).c_str());
}

TRect ClientRect(HWND hwnd) {
    RECT r{};
    if (hwnd)
        GetClientRect(hwnd, &r);
    return {0, 0, r.right, r.bottom};
}

// A top-level window's rectangle is its outer frame's, as CreateWindow takes it. A minimized
// window takes it as the place it is restored to.
void Move(HWND hwnd, int x, int y, int width, int height) {
    if (!hwnd)
        return;
    if (!IsIconic(hwnd)) {
        MoveWindow(hwnd, x, y, width, height, TRUE);
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd, &placement))
        return;
    // The restored place counts from the work area's corner, not the screen's.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int left = x - (monitor.rcWork.left - monitor.rcMonitor.left);
    const int top = y - (monitor.rcWork.top - monitor.rcMonitor.top);
    placement.rcNormalPosition = {left, top, left + width, top + height};
    placement.showCmd = SW_SHOWMINNOACTIVE;
    SetWindowPlacement(hwnd, &placement);
}

void InvalidateRect(HWND hwnd, const TRect& rect) {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    if (hwnd)
        ::InvalidateRect(hwnd, &r, TRUE);
}

bool HoldsFocus(HWND hwnd) {
    const HWND focus = GetFocus();
    return hwnd && focus && (focus == hwnd || IsChild(hwnd, focus));
}

void ScrollClient(HWND hwnd, int dx, int dy) {
    if (hwnd)
        ScrollWindowEx(hwnd, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
}

// The bar's positions run from 0 to the range: the system's last position is the range less
// the page, plus one.
void SetScrollBar(HWND hwnd, owl::ScrollAxis axis, int range, int page, int position) {
    if (!hwnd)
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
    if (hwnd)
        ::ShowScrollBar(hwnd, BarOf(axis), shown);
}

}  // namespace win32_port
