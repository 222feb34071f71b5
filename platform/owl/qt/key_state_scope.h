// While a key message is handled, GetKeyState answers for the moment of that key, as Win32
// keeps the key state in step with the messages taken from the queue.
#pragma once

#include <QFlags>
#include <Qt>

#include <optional>

class KeyStateScope {
public:
    explicit KeyStateScope(Qt::KeyboardModifiers modifiers);
    ~KeyStateScope();
    KeyStateScope(const KeyStateScope&) = delete;
    KeyStateScope& operator=(const KeyStateScope&) = delete;

    // The modifiers of the key being handled, if one is.
    static std::optional<Qt::KeyboardModifiers> Current();

private:
    std::optional<Qt::KeyboardModifiers> Previous;
};
