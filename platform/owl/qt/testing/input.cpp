// Key events sent through Qt to the window's client area, where its bridge picks them up.
#include "platform/owl/testing/input.h"

#include "platform/owl/qt/key_map.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

// Builds key, wheel, mouse and tooltip events and delivers them straight to the window's client
// widget, so their handlers have run when a call returns. Points are in client coordinates and are
// mapped to global ones for Qt. A window that does not exist yet, or no longer does, gets no
// events. The pointer helpers remember nothing between calls: the caller of a move says whether
// the left button is held.
void ActivateWindow(TWindow& window) {
    if (window.IsWindow())
        QtWidgetsOf(window)->Outer()->window()->activateWindow();
}

void PressKey(TWindow& window, unsigned virtualKey, bool ctrl) {
    if (!window.IsWindow())
        return;
    QWidget* client = QtWidgetsOf(window)->Client();
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    // The event carries a key and modifiers but no text, so a handler that reads text() finds
    // none.
    QKeyEvent press(QEvent::KeyPress, QtKeyOf(virtualKey), modifiers);
    QCoreApplication::sendEvent(client, &press);
    QKeyEvent release(QEvent::KeyRelease, QtKeyOf(virtualKey), modifiers);
    QCoreApplication::sendEvent(client, &release);
}

// A person types into the active window, so the window's own is made active first: shortcuts
// reach only the active window.
void TypeKeys(TWindow& window, const char* keys) {
    if (!window.IsWindow())
        return;
    QWidget* client = QtWidgetsOf(window)->Client();
    client->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(client->window());
    // Portable text names keys the same way in every language, as in "Ctrl+S". A comma separates
    // successive strokes, so "Ctrl+K, Ctrl+C" is typed as two.
    QTest::keySequence(client, QKeySequence::fromString(keys, QKeySequence::PortableText));
}

void TurnWheel(TWindow& window, int notches, bool ctrl) {
    const TRect client = window.GetClientRect();
    // Turns at the middle of the client area: one of 300 by 200 is turned at (150, 100).
    TurnWheelAt(window, {client.Width() / 2, client.Height() / 2}, notches, ctrl);
}

void TurnWheelAt(TWindow& window, const TPoint& at, int notches, bool ctrl) {
    if (!window.IsWindow())
        return;
    QWidget* client = QtWidgetsOf(window)->Client();
    const QPointF inside(at.x, at.y);
    // A notch is 120 units of angle delta, so -2 notches send -240, a turn towards the person. The
    // pixel delta stays empty, as with a plain wheel, leaving the angle as the only measure.
    QWheelEvent wheel(inside, client->mapToGlobal(inside), QPoint(), QPoint(0, notches * 120),
                      Qt::NoButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(client, &wheel);
}

namespace {

void SendPointer(TWindow& window, QEvent::Type type, const TPoint& at, Qt::MouseButton button,
                 Qt::MouseButtons held) {
    if (!window.IsWindow())
        return;
    QWidget* client = QtWidgetsOf(window)->Client();
    const QPointF inside(at.x, at.y);
    // The button is the one that changed and the held set is the state after the change: a press
    // has left in both, a release has left as the button and nothing held.
    QMouseEvent event(type, inside, client->mapToGlobal(inside), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &event);
}

}  // namespace

void PressPointer(TWindow& window, const TPoint& at) {
    SendPointer(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void MovePointer(TWindow& window, const TPoint& to, bool leftHeld) {
    SendPointer(window, QEvent::MouseMove, to, Qt::NoButton,
                leftHeld ? Qt::LeftButton : Qt::NoButton);
}

void ReleasePointer(TWindow& window, const TPoint& at) {
    SendPointer(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Qt asks the widget under a resting pointer with a tooltip event; one is sent to the client.
std::string WindowTooltipAt(TWindow& window, const TPoint& at) {
    if (!window.IsWindow())
        return {};
    // The tip shown before goes at once, not after its fade.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel"))
            widget->hide();
    QWidget* client = QtWidgetsOf(window)->Client();
    const QPoint point(at.x, at.y);
    QHelpEvent help(QEvent::ToolTip, point, client->mapToGlobal(point));
    QCoreApplication::sendEvent(client, &help);
    // Delivery was synchronous, so a tip visible now was raised by this event, the old ones having
    // been hidden above.
    return QToolTip::isVisible() ? ToCp1252(QToolTip::text()) : std::string();
}
