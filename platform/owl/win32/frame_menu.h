// A frame's menu bar made from a menu resource, with the accelerators its item texts name.
// The system sends what happens in it to the frame as WM_COMMAND, WM_MENUSELECT and
// WM_INITMENUPOPUP, the frame's port enabling a popup's items as it opens.
#pragma once

#include "platform/owl/win32/windows_api.h"

#include <string>

struct TMenuResource;

namespace owl {
class FrameEvents;
}  // namespace owl

class FrameMenu {
public:
    // Shows the menu on the frame and takes its keys as the frame's.
    FrameMenu(HWND frame, const TMenuResource& menu);
    // Takes the menu and its keys away from the frame.
    ~FrameMenu();
    FrameMenu(const FrameMenu&) = delete;
    FrameMenu& operator=(const FrameMenu&) = delete;

    // cp1252, as the menu shows it; empty when no item carries the command.
    std::string ItemText(unsigned id) const;
    HMENU Handle() const { return Bar; }

private:
    HWND Frame;
    HMENU Bar;
};

// The popup's items enabled iff the frame's command route answers them, and checked as it says.
void EnableItems(HMENU popup, owl::FrameEvents& frame);
