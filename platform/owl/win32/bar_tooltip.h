// The tooltip window of a bar's port, for the tests' actions.
#pragma once

#include "platform/owl/win32/windows_api.h"

namespace owl {
class WindowPort;
}  // namespace owl

// Null for a port that is no bar, or a bar without one.
HWND TooltipOf(const owl::WindowPort* port);
