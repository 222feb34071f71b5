// Base units measured as the dialog manager measures them: the width of the 52 Latin letters,
// halved with rounding after dividing by 26.
#include "platform/owl/qt/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

TSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}
