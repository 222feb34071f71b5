// Ownership of a window's widgets, and what every kind of port does with them.
#include "platform/owl/qt/qt_window.h"

#include "platform/owl/qt/message_bridge.h"
#include "platform/owl/qt/outer_rect.h"
#include "platform/owl/qt/posted_message.h"
#include "platform/owl/qt/scrolled_area.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

// The bridge goes first, so no event of a dying widget reaches the window object.
QtWidgets::QtWidgets(owl::WindowEvents& events, QWidget* outer, QWidget* client, ScrolledArea* area)
    : OuterWidget(outer), ClientWidget(client), AreaWidget(area),
      Bridge(std::make_unique<MessageBridge>(events, *outer, *client, area)) {}

QtWidgets::~QtWidgets() {
    Bridge.reset();
    // Null if Qt has already deleted the widget along with its parent, and then this does nothing.
    // Otherwise the client and the scrolled area go with it as its children.
    delete OuterWidget.data();
}

ScrolledArea* QtWidgets::Area() const {
    // The pointer is kept as a QWidget and was a ScrolledArea when it was stored, so the cast back
    // needs no check; null stays null.
    return static_cast<ScrolledArea*>(AreaWidget.data());
}

QtWidgets* QtWidgetsOf(const owl::WindowPort* port) {
    // WindowPort and QtWidgets are unrelated bases of QtPort, so only a dynamic_cast gets from one
    // to the other. A null port, or one without Qt widgets, gives null.
    return dynamic_cast<QtWidgets*>(const_cast<owl::WindowPort*>(port));
}

QtWidgets* QtWidgetsOf(const TWindow& window) {
    return QtWidgetsOf(window.GetPort());
}

QWidget* ChildHostOf(const owl::WindowPort* port) {
    const QtWidgets* widgets = QtWidgetsOf(port);
    return widgets ? widgets->ChildHost() : nullptr;
}

namespace qt_window {

void Post(QWidget* client, const TMessage& message) {
    // The event must be made with new, since the queue takes ownership and deletes it after
    // delivery. It comes back through the bridge's filter on the client; if the client dies first,
    // Qt drops it.
    QCoreApplication::postEvent(client, new PostedMessage(message));
}

bool Show(QWidget* outer, int cmdShow) {
    // Read before the switch changes it: the result is the earlier visibility, as ShowWindow
    // returns it.
    const bool wasVisible = outer->isVisible();
    switch (cmdShow) {
    case owl::SwHide:
        outer->hide();
        break;
    case owl::SwMinimize:
    case owl::SwShowMinimized:
        outer->showMinimized();
        break;
    case owl::SwShowMaximized:
        outer->showMaximized();
        break;
    case owl::SwShowNormal:
    case owl::SwRestore:
        // A child has no window state of its own to restore, so it is simply shown.
        outer->isWindow() ? outer->showNormal() : outer->show();
        break;
    default:
        outer->show();
        break;
    }
    return wasVisible;
}

void Move(QWidget* outer, int x, int y, int width, int height) {
    // A top-level window is given its size with the frame, a child its plain geometry within the
    // parent.
    if (outer->isWindow())
        SetOuterRect(*outer, x, y, width, height);
    else
        outer->setGeometry(x, y, width, height);
}

// A maximized or minimized window knows its restored size without the frame, which is as it
// stands now.
TRect RestoredRect(const QWidget* outer) {
    if (!outer->isWindow()) {
        const QRect place = outer->geometry();
        return {place.left(), place.top(), place.left() + place.width(),
                place.top() + place.height()};
    }
    const QRect frame = outer->frameGeometry();
    const QRect window = outer->geometry();
    const QRect normal =
        outer->windowState() == Qt::WindowNoState ? window : outer->normalGeometry();
    // With the frame's left at 100 and the window's at 104, a normal left of 300 gives 296. On the
    // right, the + 1 turns QRect's inclusive edge into an exclusive one: 699 with a border of 4
    // gives 704.
    return {normal.left() - (window.left() - frame.left()),
            normal.top() - (window.top() - frame.top()),
            normal.right() + 1 + (frame.right() - window.right()),
            normal.bottom() + 1 + (frame.bottom() - window.bottom())};
}

Qt::Orientation OrientationOf(owl::ScrollAxis axis) {
    return axis == owl::ScrollAxis::Horizontal ? Qt::Horizontal : Qt::Vertical;
}

void SetScrollBar(ScrolledArea* area, owl::ScrollAxis axis, int range, int page, int position) {
    if (!area)
        return;
    QScrollBar* bar = area->Bar(OrientationOf(axis));
    // Setting the range or the value can emit valueChanged, which the bridge would pass to the
    // window as a scroll by the user.
    const QSignalBlocker quiet(bar);
    // The range comes before the value, because setValue clamps to it: 50 against an old range of
    // 0 to 10 would end at 10. A negative range counts as 0.
    bar->setRange(0, std::max(range, 0));
    bar->setPageStep(page);
    bar->setSingleStep(1);
    bar->setValue(position);
}

void ShowScrollBar(ScrolledArea* area, owl::ScrollAxis axis, bool shown) {
    if (area)
        area->ShowBar(OrientationOf(axis), shown);
}

void SetFocus(QWidget* client) {
    // A hidden client only gets the focus within its window, without bringing that window to the
    // front.
    if (client->isVisible())
        client->activateWindow();
    client->setFocus();
}

bool HoldsFocus(const QWidget* outer) {
    const QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, hence the separate comparison. It also stops at
    // window borders, so focus in a dialog owned by this window does not count.
    return outer && focus && (outer == focus || outer->isAncestorOf(focus));
}

}  // namespace qt_window
