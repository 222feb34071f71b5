// Turns the Qt events of a window's widgets into what its port reports: size, key, wheel and
// close messages, posted messages, painting, and scroll bars moved by the user.
#pragma once

#include <QObject>

class QHelpEvent;
class QPaintEvent;
class QWheelEvent;
class QWidget;
class ScrolledArea;

namespace owl {
class WindowEvents;
}  // namespace owl

class MessageBridge : public QObject {
public:
    MessageBridge(owl::WindowEvents& events, QWidget& outer, QWidget& client, ScrolledArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnClientEvent(QEvent* event);
    bool OnOuterEvent(QEvent* event);
    void SendSize();
    bool ShowTooltip(QHelpEvent& help);
    // True when the window leaves the wheel to the default handling.
    bool SendWheel(const QWheelEvent& wheel);
    void Paint(const QPaintEvent& event);
    unsigned SizeType() const;

    owl::WindowEvents& Events;
    QWidget& Outer;
    QWidget& Client;
};
