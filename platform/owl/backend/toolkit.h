// The window system as a whole: setting it up, the message loop, message boxes, the keyboard,
// the screen's measures and colours, and the clipboard.
#pragma once

#include "platform/owl/color.h"
#include "platform/owl/rect.h"

#include <functional>
#include <memory>
#include <string>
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

// A modal message box owned by the window's top-level window (none: null), its text and caption
// in UTF-8; returns the IDxxx code of the button pressed. Escape and the close box give Cancel, or
// the only button.
int ShowMessageBox(const WindowPort* owner, std::string_view text, std::string_view caption,
                   unsigned type);

// Whether what a window program writes to standard error reaches a person; asked before the
// window system is set up.
bool StandardErrorIsSeen();

// VK_SHIFT, VK_CONTROL or VK_MENU held down: at the moment of the key message being handled,
// else now. False for other keys.
bool IsKeyDown(unsigned virtualKey);

// The screen's logical pixels per inch; 0 without a screen.
int ScreenPixelsPerInchX();
int ScreenPixelsPerInchY();
// The part of the screen that windows may take (without panels and task bars), of the screen
// that holds most of the rectangle, or of the primary screen when none holds any of it.
TRect WorkAreaNear(const TRect& rect);
// The side of a small icon, as the window system sizes it.
int SmallIconSize();
// The theme's colour of a COLOR_* element; black for other indexes.
TColor SystemColor(int index);

// The clipboard's text replaced, in UTF-8 with this system's line ends; false when the
// clipboard could not be taken.
bool SetClipboardText(std::string_view utf8);

}  // namespace owl
