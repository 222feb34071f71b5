// Base units measured as the dialog manager measures them: the width of the 52 Latin letters,
// halved with rounding after dividing by 26.
#include "platform/owl/qt/dialog_units.h"

#include "platform/owl/mul_div.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

TSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

TRect DialogUnitsToPixels(const TRect& units, const TSize& baseUnits) {
    return {MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8),
            MulDiv(units.right, baseUnits.cx, 4), MulDiv(units.bottom, baseUnits.cy, 8)};
}
