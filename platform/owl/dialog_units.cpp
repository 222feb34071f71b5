// Dialog units into pixels, rounded as the dialog manager rounds them.
#include "platform/owl/dialog_units.h"

#include "platform/owl/mul_div.h"

TRect DialogUnitsToPixels(const TRect& units, const TSize& baseUnits) {
    return {owl::MulDiv(units.left, baseUnits.cx, 4), owl::MulDiv(units.top, baseUnits.cy, 8),
            owl::MulDiv(units.right, baseUnits.cx, 4), owl::MulDiv(units.bottom, baseUnits.cy, 8)};
}
