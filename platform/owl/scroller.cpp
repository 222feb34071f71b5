// TScroller over the scroll bars of its window's port.
#include "platform/owl/scroller.h"

#include "platform/owl/backend/window_port.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

namespace {

int Clamp(int position, int range) {
    return std::clamp(position, 0, std::max(range, 0));
}

}  // namespace

// The window's port hands the bars the user moves to ScrollTo.
TScroller::TScroller(TWindow* window, int xUnit, int yUnit, int xRange, int yRange)
    : Window(window), XUnitSize(std::max(xUnit, 1)), YUnitSize(std::max(yUnit, 1)), XLimit(xRange),
      YLimit(yRange), HorizontalBar(window->Attr.Style & owl::WsHScroll),
      VerticalBar(window->Attr.Style & owl::WsVScroll) {
    SetPageSize();
    SyncBars();
}

void TScroller::SetRange(int xRange, int yRange) {
    XLimit = xRange;
    YLimit = yRange;
    SyncBars();
    ScrollTo(XPosition, YPosition);
}

void TScroller::ScrollTo(int x, int y) {
    const int newX = Clamp(x, XLimit);
    const int newY = Clamp(y, YLimit);
    if (newX == XPosition && newY == YPosition)
        return;
    const int dx = (XPosition - newX) * XUnitSize;
    const int dy = (YPosition - newY) * YUnitSize;
    XPosition = newX;
    YPosition = newY;
    if (Window->IsWindow())
        Window->GetPort()->ScrollClient(dx, dy);
    SyncBars();
}

void TScroller::SetPageSize() {
    const TRect client = Window->GetClientRect();
    XPageSize = std::max(client.Width() / XUnitSize, 1);
    YPageSize = std::max(client.Height() / YUnitSize, 1);
}

void TScroller::SetSBarRange() {
    SyncBars();
}

// Values first, visibility last: showing or hiding a bar resizes the client area at once,
// and the size handling that follows may set new ranges before this returns.
void TScroller::SyncBars() {
    if (!Window->IsWindow())
        return;
    owl::WindowPort& port = *Window->GetPort();
    if (HorizontalBar)
        port.SetScrollBar(owl::ScrollAxis::Horizontal, XLimit, XPageSize, XPosition);
    if (VerticalBar)
        port.SetScrollBar(owl::ScrollAxis::Vertical, YLimit, YPageSize, YPosition);
    port.ShowScrollBar(owl::ScrollAxis::Horizontal, HorizontalBar && XLimit > 0);
    port.ShowScrollBar(owl::ScrollAxis::Vertical, VerticalBar && YLimit > 0);
}
