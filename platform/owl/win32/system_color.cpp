// The theme's colours, as the system gives them for its elements.
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/win32/windows_api.h"

namespace owl {

TColor SystemColor(int index) {
    if (index != COLOR_WINDOW && index != COLOR_WINDOWTEXT && index != COLOR_HIGHLIGHT &&
        index != COLOR_HIGHLIGHTTEXT)
        return {};
    const COLORREF color = ::GetSysColor(index);
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

}  // namespace owl
