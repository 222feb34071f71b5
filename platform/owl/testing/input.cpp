// Key events sent through Qt to the window's client area, where its bridge picks them up.
#include "platform/owl/testing/input.h"

#include "platform/owl/qt/key_map.h"
#include "platform/owl/qt/window_handle.h"
#include "platform/owl/window.h"

#include <QCoreApplication>
#include <QKeyEvent>

void PressKey(TWindow& window, unsigned virtualKey, bool ctrl) {
    if (!window.IsWindow())
        return;
    QWidget* client = window.Handle()->Client();
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, QtKeyOf(virtualKey), modifiers);
    QCoreApplication::sendEvent(client, &press);
    QKeyEvent release(QEvent::KeyRelease, QtKeyOf(virtualKey), modifiers);
    QCoreApplication::sendEvent(client, &release);
}
