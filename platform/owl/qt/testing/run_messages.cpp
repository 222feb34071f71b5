// The message loop run for a while through Qt, sleeping until an event comes: a timer set for
// the end of the time makes sure one does, and marks the end.
#include "platform/owl/testing/run_messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

bool RunMessagesUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    bool timeUp = false;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [&timeUp] { timeUp = true; });
    end.start(timeoutMilliseconds);
    while (!done()) {
        if (timeUp)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void RunMessagesFor(int milliseconds) {
    RunMessagesUntil([] { return false; }, milliseconds);
}
