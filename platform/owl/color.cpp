// GetSysColor over the backend's theme colours.
#include "platform/owl/color.h"

#include "platform/owl/backend/toolkit.h"

namespace owl {

TColor GetSysColor(int index) {
    return owl::SystemColor(index);
}

}  // namespace owl
