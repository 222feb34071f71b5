// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down, so a template keeps its proportions whatever font the system maps it to.
#pragma once

#include "platform/owl/rect.h"
#include "platform/owl/size.h"

// A rectangle in dialog units as pixels, each edge converted on its own.
TRect DialogUnitsToPixels(const TRect& units, const TSize& baseUnits);
