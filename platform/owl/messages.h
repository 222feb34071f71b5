// Window message numbers and the size types of WM_SIZE, with their Win32 values.
#pragma once

#include "platform/owl/standard_commands.h"

constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_MENUSELECT = 0x011F;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
// The framework's own, never the system's: asks a window whether a command can be carried out
// now; the first parameter holds the command, the second the TCommandEnabler that takes the
// answer.
constexpr unsigned WM_COMMAND_ENABLE = 0x7F00;

// First parameter of WM_SIZE.
constexpr unsigned SIZE_RESTORED = 0;
constexpr unsigned SIZE_MINIMIZED = 1;
constexpr unsigned SIZE_MAXIMIZED = 2;

// WM_MENUSELECT: the first parameter holds the item's command in its low word and these flags
// in its high word; the second is the menu, 0 with the flags kMenuClosed once it has closed.
constexpr unsigned MF_POPUP = 0x0010;
constexpr unsigned MF_SEPARATOR = 0x0800;
constexpr unsigned kMenuClosed = 0xFFFF;

// WM_MOUSEWHEEL: the first parameter holds the keys held in its low word (MK_*) and the
// wheel's turn in its high word, signed, WHEEL_DELTA a notch away from the user; the second
// the pointer's place on the screen.
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr int WHEEL_DELTA = 120;

// WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP: the first parameter holds the buttons and keys
// held (MK_*), the second the pointer's place in the client area, x in its low word and y in
// its high word, each signed. While the left button is held down the window that it went down
// in has every move and the release, wherever the pointer goes.
constexpr unsigned MK_LBUTTON = 0x0001;
