// The system's measures that the layer's bars and icons follow, by their Win32 indexes, and the
// screen's work area that windows are placed in.
#pragma once

#include "platform/owl/rect.h"

namespace owl {

constexpr int SmCxFrame = 32;  // width of a sizing border
constexpr int SmCyFrame = 33;
constexpr int SmCxSmIcon = 49;  // size of a small icon
constexpr int SmCySmIcon = 50;

// 0 for an index not listed here.
int GetSystemMetrics(int index);

// Where windows may go: the work area (without panels and task bars) of the screen that holds
// most of the rectangle, else of the primary screen.
TRect GetWorkArea(const TRect& near);

}  // namespace owl
