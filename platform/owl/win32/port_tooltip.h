// The tooltip window of a port, for the tests' actions.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/win32/pointer_tip.h"
#include "platform/owl/win32/windows_api.h"

// Null for a port without one: one that is no bar or window, or that has shown no tip yet.
inline HWND TooltipOf(const owl::WindowPort* port) {
    const auto* owner = dynamic_cast<const TipOwner*>(port);
    return owner ? owner->TooltipWindow() : nullptr;
}
