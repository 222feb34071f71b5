// The shortcut keys that a frame's menu items name after a tab ("&Open...\tCtrl+O"), as
// accelerators that choose the item from anywhere in the frame.
#pragma once

#include "platform/owl/win32/windows_api.h"

#include <string_view>
#include <vector>

// The keys an item text names; none without a tab or for a name it does not know. Some names
// stand for more than one key: "Ctrl++" is the plus key and the keypad's.
std::vector<ACCEL> AcceleratorsOf(std::string_view itemText, WORD command);

// The frame's accelerator table, used by the message loop for every window inside it; null
// takes it away.
void SetFrameAccelerators(HWND frame, HACCEL table);
// Turns a key message for a window inside a frame into the frame's command; true when it did.
bool TranslateFrameAccelerator(MSG& message);
