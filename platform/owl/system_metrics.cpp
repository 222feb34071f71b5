// The sizing border as Win32 draws it by default; the small icon and the work area as the window
// system has them.
#include "platform/owl/system_metrics.h"

#include "platform/owl/backend/toolkit.h"

namespace owl {

namespace {
constexpr int kSizingBorder = 4;
}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SmCxFrame:
    case SmCyFrame:
        return kSizingBorder;
    case SmCxSmIcon:
    case SmCySmIcon:
        return owl::SmallIconSize();
    default:
        return 0;
    }
}

TRect GetWorkArea(const TRect& near) {
    return owl::WorkAreaNear(near);
}

}  // namespace owl
