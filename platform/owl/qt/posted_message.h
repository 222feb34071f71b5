// A window message in the Qt event queue, for PostMessage.
#pragma once

#include "platform/owl/message.h"

#include <QEvent>

class PostedMessage : public QEvent {
public:
    explicit PostedMessage(const TMessage& message) : QEvent(EventType()), Message(message) {}

    static QEvent::Type EventType();

    const TMessage Message;
};
