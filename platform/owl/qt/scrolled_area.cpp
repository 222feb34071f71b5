// Manual layout of the client area and the scroll bars; the wheel over the client scrolls.
#include "platform/owl/qt/scrolled_area.h"

#include "platform/owl/qt/scroll_bar.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kWheelNotch = 120;  // angle delta of one notch of the wheel
constexpr int kWheelLine = 16;    // pixels per line the wheel scrolls
}  // namespace

ScrolledArea::ScrolledArea(QWidget* parent)
    : QWidget(parent), ClientArea(new QWidget(this)),
      Horizontal(new ScrollBar(Qt::Horizontal, this)), Vertical(new ScrollBar(Qt::Vertical, this)),
      Corner(new QWidget(this)) {
    // A window's background is the system's window colour (COLOR_WINDOW), which follows the
    // desktop's theme, erased before every paint.
    ClientArea->setBackgroundRole(QPalette::Base);
    ClientArea->setAutoFillBackground(true);
    ClientArea->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(ClientArea);
    ClientArea->installEventFilter(this);
    Horizontal->hide();
    Vertical->hide();
    Corner->hide();
    Corner->setAutoFillBackground(true);
    Layout();
}

QScrollBar* ScrolledArea::Bar(Qt::Orientation orientation) const {
    return orientation == Qt::Horizontal ? Horizontal : Vertical;
}

bool ScrolledArea::IsBarShown(Qt::Orientation orientation) const {
    return orientation == Qt::Horizontal ? HorizontalShown : VerticalShown;
}

void ScrolledArea::ShowBar(Qt::Orientation orientation, bool shown) {
    bool& current = orientation == Qt::Horizontal ? HorizontalShown : VerticalShown;
    if (current == shown)
        return;
    current = shown;
    Layout();
}

void ScrolledArea::resizeEvent(QResizeEvent*) {
    Layout();
}

void ScrolledArea::Layout() {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int clientWidth = std::max(0, width() - (VerticalShown ? extent : 0));
    const int clientHeight = std::max(0, height() - (HorizontalShown ? extent : 0));
    Horizontal->setGeometry(0, clientHeight, clientWidth, extent);
    Vertical->setGeometry(clientWidth, 0, extent, clientHeight);
    Corner->setGeometry(clientWidth, clientHeight, extent, extent);
    Horizontal->setVisible(HorizontalShown);
    Vertical->setVisible(VerticalShown);
    Corner->setVisible(HorizontalShown && VerticalShown);
    ClientArea->setGeometry(0, 0, clientWidth, clientHeight);
}

// The wheel moves a shown bar by a few lines of text; the scroller follows the bar. A
// scroll step of one pixel, right for the arrows, would make the wheel crawl.
bool ScrolledArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ClientArea || event->type() != QEvent::Wheel)
        return false;
    const QPoint angle = static_cast<QWheelEvent*>(event)->angleDelta();
    const bool sideways = std::abs(angle.x()) > std::abs(angle.y()) || !VerticalShown;
    QScrollBar* bar = sideways ? Horizontal : Vertical;
    if (!IsBarShown(bar->orientation()))
        return false;
    const int notches = sideways ? (angle.x() ? angle.x() : angle.y()) : angle.y();
    bar->setValue(bar->value() -
                  notches * QApplication::wheelScrollLines() * kWheelLine / kWheelNotch);
    return true;
}
