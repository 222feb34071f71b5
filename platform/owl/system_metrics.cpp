// The sizing border as Win32 draws it by default; the small icon and the work area as the window
// system has them.
#include "platform/owl/system_metrics.h"

#include "platform/owl/backend/toolkit.h"

namespace {
constexpr int kSizingBorder = 4;
}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingBorder;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return owl::SmallIconSize();
    default:
        return 0;
    }
}

TRect GetWorkArea(const TRect& near) {
    return owl::WorkAreaNear(near);
}
