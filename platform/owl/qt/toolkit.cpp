// The window system as Qt runs it: the application object, its event loop, the keyboard
// modifiers and the primary screen.
#include "platform/owl/backend/toolkit.h"

#include "platform/owl/qt/key_state_scope.h"
#include "platform/owl/virtual_keys.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace {

// Qt reads options from the command line; the program passes none.
int qtArgc = 1;
char qtProgramName[] = "zarvik";
char* qtArgv[] = {qtProgramName, nullptr};

constexpr int kSmallIcon = 16;

class QtSession : public owl::ToolkitSession {
public:
    QtSession() : Application(qtArgc, qtArgv) { QApplication::setQuitOnLastWindowClosed(false); }

private:
    QApplication Application;
};

}  // namespace

namespace owl {

std::unique_ptr<ToolkitSession> StartToolkit() {
    if (QCoreApplication::instance())
        return nullptr;
    return std::make_unique<QtSession>();
}

// The loop is idle when it is about to wait for the next event.
int RunMessageLoop(const std::function<void()>& idle) {
    const QMetaObject::Connection connection = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, idle);
    const int status = QCoreApplication::exec();
    QObject::disconnect(connection);
    return status;
}

void QuitMessageLoop(int status) {
    QCoreApplication::exit(status);
}

bool DispatchPendingMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
}

// The modifier state of the key being handled, else the keyboard's state now.
bool IsKeyDown(unsigned virtualKey) {
    const Qt::KeyboardModifiers modifiers =
        KeyStateScope::Current().value_or(QGuiApplication::keyboardModifiers());
    switch (virtualKey) {
    case owl::VkShift:
        return modifiers.testFlag(Qt::ShiftModifier);
    case owl::VkControl:
        return modifiers.testFlag(Qt::ControlModifier);
    case owl::VkMenu:
        return modifiers.testFlag(Qt::AltModifier);
    default:
        return false;
    }
}

// Started from a terminal, the program writes into it; from the desktop, no call goes wrong.
bool StandardErrorIsSeen() {
    return true;
}

int ScreenPixelsPerInchX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 0;
}

int ScreenPixelsPerInchY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
}

TRect WorkAreaNear(const TRect& rect) {
    const QRect wanted(rect.left, rect.top, rect.Width(), rect.Height());
    const QScreen* best = QGuiApplication::primaryScreen();
    int bestShare = -1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(wanted);
        const int share = common.isEmpty() ? 0 : common.width() * common.height();
        if (share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    if (!best)
        return {};
    const QRect area = best->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

int SmallIconSize() {
    const QStyle* style = QApplication::style();
    return style ? style->pixelMetric(QStyle::PM_SmallIconSize) : kSmallIcon;
}

}  // namespace owl
