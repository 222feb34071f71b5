// The event type of posted messages, registered once.
#include "platform/owl/qt/posted_message.h"

QEvent::Type PostedMessage::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
