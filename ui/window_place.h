// The main frame's place on the screen: where it opens (the place it had when it last closed,
// else the one of the first start), always within the screen's work area.
#pragma once

#include "platform/owl/rect.h"

// Left 75, top 50, 650 x 450 pixels: the frame's outer rectangle at the first start.
inline constexpr TRect kFirstPlace{75, 50, 725, 500};

// The place kept from the last run, else the first one, fitted into the work area.
TRect StartPlace();
// Kept for the next run; a settings file that cannot be written only loses it.
void SavePlace(const TRect& place);

// The place moved, and made smaller where it must be, so that it lies within the area.
TRect FittedInto(const TRect& place, const TRect& area);
