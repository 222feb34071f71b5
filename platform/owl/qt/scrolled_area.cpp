// Manual layout of the client area and the scroll bars; the wheel over the client scrolls.
#include "platform/owl/qt/scrolled_area.h"

#include <QCoreApplication>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

ScrolledArea::ScrolledArea(QWidget* parent)
    : QWidget(parent), ClientArea(new QWidget(this)),
      Horizontal(new QScrollBar(Qt::Horizontal, this)),
      Vertical(new QScrollBar(Qt::Vertical, this)), Corner(new QWidget(this)) {
    // A window's background is the window colour, white, erased before every paint.
    QPalette palette = ClientArea->palette();
    palette.setColor(QPalette::Window, Qt::white);
    ClientArea->setPalette(palette);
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

void ScrolledArea::resizeEvent(QResizeEvent*) { Layout(); }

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

bool ScrolledArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ClientArea || event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const bool sideways = std::abs(wheel->angleDelta().x()) > std::abs(wheel->angleDelta().y());
    QScrollBar* bar = sideways || !VerticalShown ? Horizontal : Vertical;
    if (!IsBarShown(bar->orientation()))
        return false;
    QCoreApplication::sendEvent(bar, event);
    return true;
}
