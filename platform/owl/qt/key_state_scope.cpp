// The modifier state of the key message being handled, kept for nested messages too.
#include "platform/owl/qt/key_state_scope.h"

namespace {
std::optional<Qt::KeyboardModifiers> current;
}  // namespace

KeyStateScope::KeyStateScope(Qt::KeyboardModifiers modifiers) : Previous(current) {
    current = modifiers;
}

KeyStateScope::~KeyStateScope() {
    current = Previous;
}

std::optional<Qt::KeyboardModifiers> KeyStateScope::Current() {
    return current;
}
