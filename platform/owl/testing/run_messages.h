// Test seam: running the message loop for a while, so timers and the system's notifications
// reach the program as they would while a person waits.
#pragma once

#include <functional>

// Handles messages as they come, for the time given. Sleeps while none waits.
void RunMessagesFor(int milliseconds);

// Handles messages until `done` holds, checking after each; false when the time ran out first.
bool RunMessagesUntil(const std::function<bool()>& done, int timeoutMilliseconds);
