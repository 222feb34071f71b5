// The modifier state of the key being handled, else the keyboard's state now.
#include "platform/owl/key_state.h"

#include "platform/owl/qt/key_state_scope.h"
#include "platform/owl/virtual_keys.h"

#include <QGuiApplication>

namespace {
constexpr short kKeyDown = static_cast<short>(0x8000);
}  // namespace

short GetKeyState(unsigned virtualKey) {
    const Qt::KeyboardModifiers modifiers =
        KeyStateScope::Current().value_or(QGuiApplication::keyboardModifiers());
    Qt::KeyboardModifier wanted;
    switch (virtualKey) {
    case VK_SHIFT:
        wanted = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        wanted = Qt::ControlModifier;
        break;
    case VK_MENU:
        wanted = Qt::AltModifier;
        break;
    default:
        return 0;
    }
    return modifiers.testFlag(wanted) ? kKeyDown : short{0};
}
