// Window message numbers and the size types of WM_SIZE, with their Win32 values.
#pragma once

#include "platform/owl/standard_commands.h"

namespace owl {

constexpr unsigned WmCreate = 0x0001;
constexpr unsigned WmSize = 0x0005;
constexpr unsigned WmPaint = 0x000F;
constexpr unsigned WmClose = 0x0010;
constexpr unsigned WmKeyDown = 0x0100;
constexpr unsigned WmCommand = 0x0111;
constexpr unsigned WmMenuSelect = 0x011F;
constexpr unsigned WmMouseMove = 0x0200;
constexpr unsigned WmLButtonDown = 0x0201;
constexpr unsigned WmLButtonUp = 0x0202;
constexpr unsigned WmMouseWheel = 0x020A;
// The framework's own, never the system's: asks a window whether a command can be carried out
// now; the first parameter holds the command, the second the TCommandEnabler that takes the
// answer.
constexpr unsigned WmCommandEnable = 0x7F00;

// First parameter of WM_SIZE.
constexpr unsigned SizeRestored = 0;
constexpr unsigned SizeMinimized = 1;
constexpr unsigned SizeMaximized = 2;

// WM_MENUSELECT: the first parameter holds the item's command in its low word and these flags
// in its high word; the second is the menu, 0 with the flags kMenuClosed once it has closed.
constexpr unsigned MfPopup = 0x0010;
constexpr unsigned MfSeparator = 0x0800;
constexpr unsigned kMenuClosed = 0xFFFF;

// WM_MOUSEWHEEL: the first parameter holds the keys held in its low word (MK_*) and the
// wheel's turn in its high word, signed, WHEEL_DELTA a notch away from the user; the second
// the pointer's place on the screen.
constexpr unsigned MkShift = 0x0004;
constexpr unsigned MkControl = 0x0008;
constexpr int WheelDelta = 120;

// WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP: the first parameter holds the buttons and keys
// held (MK_*), the second the pointer's place in the client area, x in its low word and y in
// its high word, each signed. While the left button is held down the window that it went down
// in has every move and the release, wherever the pointer goes.
constexpr unsigned MkLButton = 0x0001;

}  // namespace owl
