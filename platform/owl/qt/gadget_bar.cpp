// Qt events of a bar turned into the calls of its TGadgetWindow.
#include "platform/owl/qt/gadget_bar.h"

#include "platform/owl/gadget_window.h"
#include "platform/owl/paint_dc.h"
#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/qt/text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {
TPoint PointOf(const QPointF& position) {
    const QPoint point = position.toPoint();
    return {point.x(), point.y()};
}
}  // namespace

GadgetBar::GadgetBar(TGadgetWindow& window, QWidget* parent) : QWidget(parent), Window(window) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_Hover);
    // Qt shows a tooltip only in the active window unless that window asks for them always;
    // a resting pointer shows the tip whether or not the frame is active.
    QWidget::window()->setAttribute(Qt::WA_AlwaysShowToolTips);
}

QSize GadgetBar::sizeHint() const {
    const TSize size = Window.GetDesiredSize();
    return {size.cx, size.cy};
}

QSize GadgetBar::minimumSizeHint() const {
    return sizeHint();
}

bool GadgetBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return ShowTooltip(*static_cast<QHelpEvent*>(event));
    return QWidget::event(event);
}

// Made when asked for, so it always reads as the menu reads now.
bool GadgetBar::ShowTooltip(const QHelpEvent& help) {
    const TGadget* gadget = Window.GadgetFromPoint({help.pos().x(), help.pos().y()});
    const std::string text = gadget ? Window.TooltipText(*gadget) : std::string();
    if (text.empty()) {
        QToolTip::hideText();
        return true;
    }
    const TRect& b = gadget->GetBounds();
    QToolTip::showText(help.globalPos(), FromCp1252(text), this,
                       QRect(b.left, b.top, b.Width(), b.Height()));
    return true;
}

void GadgetBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtCanvas canvas(painter);
    const QRect area = event->rect();
    TPaintDC dc(canvas,
                {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    Window.PaintGadgets(dc);
}

void GadgetBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Window.LayoutSession();
}

void GadgetBar::mouseMoveEvent(QMouseEvent* event) {
    Window.MouseMove(PointOf(event->position()));
}

void GadgetBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Window.LButtonDown(PointOf(event->position()));
}

void GadgetBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Window.LButtonUp(PointOf(event->position()));
}

void GadgetBar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Window.MouseLeave();
}
