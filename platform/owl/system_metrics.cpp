// The sizing border as Win32 draws it by default; the small icon as Qt's style sizes it.
#include "platform/owl/system_metrics.h"

#include <QApplication>
#include <QStyle>

namespace {
constexpr int kSizingBorder = 4;
constexpr int kSmallIcon = 16;
}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingBorder;
    case SM_CXSMICON:
    case SM_CYSMICON: {
        const QStyle* style = QApplication::style();
        return style ? style->pixelMetric(QStyle::PM_SmallIconSize) : kSmallIcon;
    }
    default:
        return 0;
    }
}
