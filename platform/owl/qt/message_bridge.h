// Turns the Qt events of a window's widgets into the window's messages: size, key, close,
// posted messages, and painting with the drawing origin moved by the scroller.
#pragma once

#include <QObject>

class QPaintEvent;
class QWidget;
class TWindow;

class MessageBridge : public QObject {
public:
    MessageBridge(TWindow& window, QWidget& outer, QWidget& client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnClientEvent(QEvent* event);
    bool OnOuterEvent(QEvent* event);
    void SendSize();
    void Paint(const QPaintEvent& event);
    unsigned SizeType() const;

    TWindow& Window;
    QWidget& Outer;
    QWidget& Client;
};
