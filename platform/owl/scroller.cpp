// TScroller over the two QScrollBars of a window's ScrolledArea.
#include "platform/owl/scroller.h"

#include "platform/owl/qt/scrolled_area.h"
#include "platform/owl/qt/window_handle.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

struct TScroller::BarLinks {
    QMetaObject::Connection Horizontal;
    QMetaObject::Connection Vertical;
};

namespace {

ScrolledArea* AreaOf(const TWindow* window) {
    return window->Handle() ? window->Handle()->Area() : nullptr;
}

int Clamp(int position, int range) {
    return std::clamp(position, 0, std::max(range, 0));
}

}  // namespace

TScroller::TScroller(TWindow* window, int xUnit, int yUnit, int xRange, int yRange)
    : Window(window), XUnitSize(std::max(xUnit, 1)), YUnitSize(std::max(yUnit, 1)), XLimit(xRange),
      YLimit(yRange), HorizontalBar(window->Attr.Style & WS_HSCROLL),
      VerticalBar(window->Attr.Style & WS_VSCROLL), Links(std::make_unique<BarLinks>()) {
    LinkBars();
    SetPageSize();
    SyncBars();
}

TScroller::~TScroller() {
    QObject::disconnect(Links->Horizontal);
    QObject::disconnect(Links->Vertical);
}

// A bar moved by the user, with the mouse or the wheel, scrolls the window.
void TScroller::LinkBars() {
    ScrolledArea* area = AreaOf(Window);
    if (!area)
        return;
    if (HorizontalBar)
        Links->Horizontal = QObject::connect(area->Bar(Qt::Horizontal), &QScrollBar::valueChanged,
                                             [this](int x) { ScrollTo(x, YPosition); });
    if (VerticalBar)
        Links->Vertical = QObject::connect(area->Bar(Qt::Vertical), &QScrollBar::valueChanged,
                                           [this](int y) { ScrollTo(XPosition, y); });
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
        Window->Handle()->Client()->scroll(dx, dy);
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
    ScrolledArea* area = AreaOf(Window);
    if (!area)
        return;
    const auto sync = [&](Qt::Orientation orientation, bool driven, int range, int position,
                          int page) {
        QScrollBar* bar = area->Bar(orientation);
        if (!driven)
            return;
        const QSignalBlocker quiet(bar);
        bar->setRange(0, std::max(range, 0));
        bar->setPageStep(page);
        bar->setSingleStep(1);
        bar->setValue(position);
    };
    sync(Qt::Horizontal, HorizontalBar, XLimit, XPosition, XPageSize);
    sync(Qt::Vertical, VerticalBar, YLimit, YPosition, YPageSize);
    area->ShowBar(Qt::Horizontal, HorizontalBar && XLimit > 0);
    area->ShowBar(Qt::Vertical, VerticalBar && YLimit > 0);
}
