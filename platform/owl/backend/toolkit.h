// The window system as a whole: setting it up, the message loop, message boxes, the keyboard
// and the screen's measures.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace owl {

class WindowPort;

// The window system set up for the program; it is taken down when this goes.
class ToolkitSession {
public:
    virtual ~ToolkitSession() = default;
};

// Null when the window system was set up already.
std::unique_ptr<ToolkitSession> StartToolkit();

// Runs until QuitMessageLoop; `idle` runs whenever the loop is about to wait. The status
// given to QuitMessageLoop.
int RunMessageLoop(const std::function<void()>& idle);
// Ends RunMessageLoop once the message being handled is done.
void QuitMessageLoop(int status);
// Handles every message that is waiting, destroys what waits to be destroyed; true when
// there was something to handle.
bool DispatchPendingMessages();

// A modal message box owned by the window's top-level window (none: null); returns the IDxxx
// code of the button pressed. Escape and the close box give Cancel, or the only button.
int ShowMessageBox(const WindowPort* owner, std::string_view text, std::string_view caption,
                   unsigned type);

// VK_SHIFT, VK_CONTROL or VK_MENU held down: at the moment of the key message being handled,
// else now. False for other keys.
bool IsKeyDown(unsigned virtualKey);

// The screen's logical pixels per inch; 0 without a screen.
int ScreenPixelsPerInchX();
int ScreenPixelsPerInchY();
// The side of a small icon, as the window system sizes it.
int SmallIconSize();

}  // namespace owl
