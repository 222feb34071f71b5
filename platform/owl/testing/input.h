// Test seam: keys pressed on a window as the keyboard would press them, the wheel turned and
// the pointer moved and its left button pressed over it.
#pragma once

#include "platform/owl/point.h"

#include <string>

class TWindow;

// The window's top-level window becomes the active one, as a click on it makes it.
void ActivateWindow(TWindow& window);

// Press and release of a virtual key on the window's client area, with Ctrl held or not.
void PressKey(TWindow& window, unsigned virtualKey, bool ctrl = false);

// The keys typed into the window's client area as a person types them, shortcuts included:
// "F5", "Ctrl+O", "Ctrl++".
void TypeKeys(TWindow& window, const char* keys);

// The wheel over the middle of the window's client area turned by the notches, away from the
// user when positive, with Ctrl held or not; or over a point of the client area.
void TurnWheel(TWindow& window, int notches, bool ctrl = false);
void TurnWheelAt(TWindow& window, const TPoint& at, int notches, bool ctrl = false);

// The left button pressed, the pointer moved (with the button held or not) and the button
// released at a point of the window's client area.
void PressPointer(TWindow& window, const TPoint& at);
void MovePointer(TWindow& window, const TPoint& to, bool leftHeld);
void ReleasePointer(TWindow& window, const TPoint& at);

// The tooltip the window shows once the pointer rests at the point of its client area
// (cp1252, a line feed between lines); empty when none shows.
std::string WindowTooltipAt(TWindow& window, const TPoint& at);
