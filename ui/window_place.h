// A window's place on the screen, the main frame's and the map window's: where it opens (the
// place it had when it last closed, else the one of the first start), always within the
// screen's work area.
#pragma once

#include "platform/owl/rect.h"

// The settings that keep the places.
inline constexpr const char* kFramePlaceKey = "window";
inline constexpr const char* kMapPlaceKey = "map-window";

// Left 75, top 50, 650 x 450 pixels: the frame's outer rectangle at the first start.
inline constexpr TRect kFirstPlace{75, 50, 725, 500};
// The map window's at the first start: beside the frame, 640 x 480.
inline constexpr TRect kFirstMapPlace{735, 50, 1375, 530};

// The place kept from the last run under the key, else the first one, fitted into the work
// area.
TRect StartPlace(const char* key, const TRect& first);
// Kept for the next run; a settings file that cannot be written only loses it.
void SavePlace(const char* key, const TRect& place);

// The place moved, and made smaller where it must be, so that it lies within the area.
TRect FittedInto(const TRect& place, const TRect& area);
