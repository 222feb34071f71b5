// The one place where Qt events become window messages.
#include "platform/owl/qt/message_bridge.h"

#include "platform/owl/messages.h"
#include "platform/owl/qt/key_map.h"
#include "platform/owl/qt/key_state_scope.h"
#include "platform/owl/qt/paint_dc.h"
#include "platform/owl/qt/posted_message.h"
#include "platform/owl/scroller.h"
#include "platform/owl/window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {
// Bit 14 of the key flags: the key was down before this message (auto-repeat).
constexpr unsigned kPreviousKeyState = 0x4000;
}  // namespace

MessageBridge::MessageBridge(TWindow& window, QWidget& outer, QWidget& client)
    : Window(window), Outer(outer), Client(client) {
    Outer.installEventFilter(this);
    if (&Client != &Outer)
        Client.installEventFilter(this);
}

bool MessageBridge::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = false;
    if (watched == &Client)
        consumed = OnClientEvent(event);
    if (!consumed && watched == &Outer)
        consumed = OnOuterEvent(event);
    return consumed;
}

bool MessageBridge::OnClientEvent(QEvent* event) {
    if (event->type() == PostedMessage::EventType()) {
        Window.Deliver(static_cast<PostedMessage*>(event)->Message);
        return true;
    }
    switch (event->type()) {
    case QEvent::Resize:
        SendSize();
        return false;
    case QEvent::Paint:
        if (&Client == &Outer)
            return false;  // a frame's own widget draws itself
        Paint(*static_cast<QPaintEvent*>(event));
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const unsigned virtualKey = VirtualKeyOf(key->key());
        if (virtualKey == 0)
            return false;
        const KeyStateScope keyState(key->modifiers());
        const unsigned flags = key->isAutoRepeat() ? kPreviousKeyState : 0;
        return !Window.Deliver({WM_KEYDOWN, virtualKey, MakeParam2(1, flags)});
    }
    default:
        return false;
    }
}

bool MessageBridge::OnOuterEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowStateChange:
        SendSize();
        return false;
    case QEvent::Close:
        if (Window.Deliver({WM_CLOSE, 0, 0}))
            return false;  // Qt closes the window
        event->ignore();
        return true;
    default:
        return false;
    }
}

void MessageBridge::SendSize() {
    const QSize size = Client.size();
    Window.Deliver(
        {WM_SIZE, SizeType(),
         MakeParam2(static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()))});
}

unsigned MessageBridge::SizeType() const {
    const QWidget* top = Outer.window();
    if (top->isMinimized())
        return SIZE_MINIMIZED;
    if (Outer.isWindow() && top->isMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void MessageBridge::Paint(const QPaintEvent& event) {
    QPainter painter(&Client);
    painter.setPen(Qt::black);
    QPoint origin;
    if (Window.Scroller)
        origin = {Window.Scroller->XPos() * Window.Scroller->XUnit(),
                  Window.Scroller->YPos() * Window.Scroller->YUnit()};
    painter.translate(-origin);
    const QRect area = event.rect().translated(origin);
    TRect rect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    TPaintDC dc(painter, area);
    Window.Paint(dc, true, rect);
}
