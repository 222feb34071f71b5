// GetKeyState: whether a modifier key is down; bit 0x8000 of the result is set while it is.
#pragma once

namespace owl {

// VK_SHIFT, VK_CONTROL and VK_MENU; 0 for other keys.
short GetKeyState(unsigned virtualKey);

}  // namespace owl
