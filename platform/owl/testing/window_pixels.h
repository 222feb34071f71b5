// Test seam: what a shown window's client area shows, read back from the window system.
#pragma once

#include "platform/owl/rect.h"

#include <cstdint>
#include <vector>

class TWindow;

// The pixels of the rectangle of the client area, 0x00RRGGBB, row by row from the top; empty
// when the window is not made.
std::vector<std::uint32_t> WindowPixels(TWindow& window, const TRect& rect);
