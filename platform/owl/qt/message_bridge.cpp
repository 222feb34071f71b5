// The one place where Qt events become window messages.
#include "platform/owl/qt/message_bridge.h"

#include "platform/owl/backend/window_port.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/key_map.h"
#include "platform/owl/qt/key_state_scope.h"
#include "platform/owl/qt/posted_message.h"
#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/qt/scrolled_area.h"
#include "platform/owl/qt/text.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

namespace {
// Bit 14 of the key flags: the key was down before this message (auto-repeat).
constexpr unsigned kPreviousKeyState = 0x4000;

// The pointer's message for a mouse event of the client, 0 for none: only the left button's
// presses and releases count.
unsigned PointerMessageOf(const QMouseEvent& event) {
    // Qt sends a double click in place of the second press, so it counts as a press here;
    // otherwise every second click of a quick pair would be a release without its press.
    switch (event.type()) {
    case QEvent::MouseMove:
        return owl::WmMouseMove;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return event.button() == Qt::LeftButton ? owl::WmLButtonDown : 0;
    case QEvent::MouseButtonRelease:
        return event.button() == Qt::LeftButton ? owl::WmLButtonUp : 0;
    default:
        return 0;
    }
}

TMessage PointerMessage(unsigned msg, const QMouseEvent& event) {
    // Coordinates are relative to the client and may be negative while the mouse is dragged
    // outside it. The 16-bit cast keeps the low word: -3 becomes 0xFFFD, which reads as -3 again
    // when taken as signed.
    const QPoint place = event.position().toPoint();
    // buttons() is the state after the event: the left button is included in its own press but no
    // longer in its own release.
    const unsigned buttons = event.buttons() & Qt::LeftButton ? owl::MkLButton : 0;
    return {
        msg, buttons,
        MakeParam2(static_cast<std::uint16_t>(place.x()), static_cast<std::uint16_t>(place.y()))};
}

}  // namespace

MessageBridge::MessageBridge(owl::WindowEvents& events, QWidget& outer, QWidget& client,
                             ScrolledArea* area)
    : Events(events), Outer(outer), Client(client) {
    // When one widget serves as both outer and client, this one filter covers both roles.
    Outer.installEventFilter(this);
    if (&Client != &Outer)
        Client.installEventFilter(this);
    // Moves without a button held too, as the window system reports them.
    Client.setMouseTracking(true);
    if (!area)
        return;
    // A bar moved by the user, with the mouse or the wheel; the bridge goes before the bars.
    connect(area->Bar(Qt::Horizontal), &QScrollBar::valueChanged, this,
            [this](int x) { Events.OnScroll(owl::ScrollAxis::Horizontal, x); });
    // valueChanged also fires when code sets the bar; qt_window::SetScrollBar blocks the signals
    // for that, so that its own changes are not reported back as scrolling.
    connect(area->Bar(Qt::Vertical), &QScrollBar::valueChanged, this,
            [this](int y) { Events.OnScroll(owl::ScrollAxis::Vertical, y); });
}

// True keeps the event from the widget itself. A widget with both roles is asked as the client
// first, and as the outer one only if the client part did not consume the event.
bool MessageBridge::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = false;
    if (watched == &Client)
        consumed = OnClientEvent(event);
    if (!consumed && watched == &Outer)
        consumed = OnOuterEvent(event);
    return consumed;
}

bool MessageBridge::OnClientEvent(QEvent* event) {
    // The type is registered at run time, so it cannot be a case of the switch below. The test
    // must come before the cast to PostedMessage.
    if (event->type() == PostedMessage::EventType()) {
        Events.OnMessage(static_cast<PostedMessage*>(event)->Message);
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
        // The painting is complete, so the widget's own paint handler must not run after it.
        return true;
    case QEvent::Wheel:
        // OnMessage returns true when the window leaves the event to the default handling, so
        // "consumed" is its opposite, here and for keys and mouse.
        return !SendWheel(*static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const unsigned virtualKey = VirtualKeyOf(key->key());
        // Keys without a code produce no message and stay with Qt.
        if (virtualKey == 0)
            return false;
        // Must live until OnMessage returns: its destructor puts back the state of an outer
        // message when this one is nested in it.
        const KeyStateScope keyState(key->modifiers());
        const unsigned flags = key->isAutoRepeat() ? kPreviousKeyState : 0;
        // The 1 is the repeat count: every auto-repeat arrives as an event of its own and is sent
        // as a message of its own.
        return !Events.OnMessage({owl::WmKeyDown, virtualKey, MakeParam2(1, flags)});
    }
    case QEvent::ToolTip:
        return &Client != &Outer && ShowTooltip(*static_cast<QHelpEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const unsigned msg = PointerMessageOf(mouse);
        if (msg == 0 || &Client == &Outer)
            return false;
        // The focus moves before the message goes out, so the window already has the keyboard when
        // it handles the press.
        if (msg == owl::WmLButtonDown)
            Client.setFocus(Qt::MouseFocusReason);
        const KeyStateScope keyState(mouse.modifiers());
        return !Events.OnMessage(PointerMessage(msg, mouse));
    }
    default:
        return false;
    }
}

bool MessageBridge::OnOuterEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Minimizing may leave the client's size as it was, and then no Resize would carry the new
        // size type.
        SendSize();
        return false;
    case QEvent::Close:
        if (Events.OnMessage({owl::WmClose, 0, 0}))
            return false;  // Qt closes the window
        // Refuses the close; returning true also keeps the event from the widget's own close
        // handler, which could accept it again.
        event->ignore();
        return true;
    default:
        return false;
    }
}

// The window's own scroll bars follow the wheel unless the window takes it itself.
bool MessageBridge::SendWheel(const QWheelEvent& wheel) {
    const Qt::KeyboardModifiers modifiers = wheel.modifiers();
    const unsigned keys = (modifiers.testFlag(Qt::ControlModifier) ? owl::MkControl : 0u) |
                          (modifiers.testFlag(Qt::ShiftModifier) ? owl::MkShift : 0u);
    const QPoint angle = wheel.angleDelta();
    // The vertical turn wins, and a purely sideways one is used in its place: (0, -120) gives -120
    // and (120, 0) gives 120. As unsigned, -120 is 0xFFFFFF88, whose low word 0xFF88 still reads
    // as -120 in 16 signed bits.
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    // Screen coordinates, unlike the mouse messages, which carry client coordinates.
    const QPoint place = wheel.globalPosition().toPoint();
    const KeyStateScope keyState(modifiers);
    return Events.OnMessage(
        {owl::WmMouseWheel, MakeParam1(keys, static_cast<unsigned>(turn)),
         MakeParam2(static_cast<unsigned>(place.x()), static_cast<unsigned>(place.y()))});
}

// A tip shows until the pointer leaves its part; none takes the one shown away.
bool MessageBridge::ShowTooltip(QHelpEvent& help) {
    const auto tip = Events.OnTooltip({help.pos().x(), help.pos().y()});
    if (!tip) {
        QToolTip::hideText();
        help.ignore();
        return true;
    }
    QToolTip::showText(help.globalPos(), FromCp1252(tip->text), &Client, QtRect(tip->part));
    return true;
}

void MessageBridge::SendSize() {
    // The client's size is reported even when the event came from the outer widget, since the
    // scroll bars and frame are not the window's to paint.
    const QSize size = Client.size();
    Events.OnMessage(
        {owl::WmSize, SizeType(),
         MakeParam2(static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()))});
}

unsigned MessageBridge::SizeType() const {
    const QWidget* top = Outer.window();
    // A child counts as minimized along with the window it is in, but as maximized only if it is
    // that window itself: a child of a maximized window reports SizeRestored.
    if (top->isMinimized())
        return owl::SizeMinimized;
    if (Outer.isWindow() && top->isMaximized())
        return owl::SizeMaximized;
    return owl::SizeRestored;
}

void MessageBridge::Paint(const QPaintEvent& event) {
    // The canvas only refers to this painter, so the painter is declared first and goes last; both
    // are gone before the paint event ends, as Qt requires.
    QPainter painter(&Client);
    QtCanvas canvas(painter);
    // QRect's right() is left + width - 1, but TRect's right edge is exclusive: a rectangle at 10
    // of width 20 must end at 30, where right() would give 29.
    const QRect area = event.rect();
    Events.OnPaint(
        canvas, {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
}
