// A bar of gadgets over a widget of its own: Qt's events of it turned into what the bar is
// handed, its size and tooltips asked of the bar.
#include "platform/owl/backend/frame_port.h"

#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace {

TPoint PointOf(const QPointF& position) {
    const QPoint point = position.toPoint();
    return {point.x(), point.y()};
}

class GadgetBar : public QWidget {
public:
    GadgetBar(owl::BarEvents& bar, owl::WindowEvents& events, QWidget* parent)
        : QWidget(parent), Bar(bar), Events(events) {
        setMouseTracking(true);
        setAutoFillBackground(true);
        setAttribute(Qt::WA_Hover);
        // Qt shows a tooltip only in the active window unless that window asks for them
        // always; a resting pointer shows the tip whether or not the frame is active.
        QWidget::window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    }

    QSize sizeHint() const override {
        const TSize size = Bar.GetDesiredSize();
        return {size.cx, size.cy};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip)
            return ShowTooltip(*static_cast<QHelpEvent*>(event));
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        QtCanvas canvas(painter);
        const QRect area = event->rect();
        Events.OnPaint(canvas, {area.left(), area.top(), area.left() + area.width(),
                                area.top() + area.height()});
    }

    void mouseMoveEvent(QMouseEvent* event) override { Bar.MouseMove(PointOf(event->position())); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            Bar.LButtonDown(PointOf(event->position()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            Bar.LButtonUp(PointOf(event->position()));
    }
    void leaveEvent(QEvent* event) override {
        QWidget::leaveEvent(event);
        Bar.MouseLeave();
    }

private:
    // Made when asked for, so it always reads as the menu reads now.
    bool ShowTooltip(const QHelpEvent& help) {
        const TPoint point{help.pos().x(), help.pos().y()};
        const std::optional<TRect> bounds = Bar.GadgetBoundsAt(point);
        const std::string text = bounds ? Bar.TooltipAt(point) : std::string();
        if (text.empty()) {
            QToolTip::hideText();
            return true;
        }
        const TRect& b = *bounds;
        QToolTip::showText(help.globalPos(), FromCp1252(text), this,
                           QRect(b.left, b.top, b.Width(), b.Height()));
        return true;
    }

    owl::BarEvents& Bar;
    owl::WindowEvents& Events;
};

}  // namespace

namespace owl {

std::unique_ptr<WindowPort> MakeBarPort(BarEvents& bar, WindowEvents& events, WindowPort* parent) {
    auto* widget = new GadgetBar(bar, events, ChildHostOf(parent));
    return std::make_unique<QtPort<WindowPort>>(events, widget, widget, nullptr);
}

}  // namespace owl
