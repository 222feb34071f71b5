// Dialog units into pixels, rounded as the dialog manager rounds them.
#include "platform/owl/dialog_units.h"

#include "platform/owl/mul_div.h"

TRect DialogUnitsToPixels(const TRect& units, const TSize& baseUnits) {
    return {MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8),
            MulDiv(units.right, baseUnits.cx, 4), MulDiv(units.bottom, baseUnits.cy, 8)};
}
