// The frame's place kept in the settings as "left,top,width,height", and fitted to the screen.
#include "ui/window_place.h"

#include "platform/crt/settings.h"
#include "platform/owl/system_metrics.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Carries a window's rectangle from one run to the next as text and brings it back within the
// screen. SavePlace writes the left, the top and the size; StartPlace reads them, takes the
// caller's rectangle where the text is missing or does not parse, and has FittedInto shrink and
// shift the result.
constexpr int kLargestSide = 32767;  // what a window system takes

// Four numbers with commas between; a size of at least one pixel.
std::optional<TRect> ParsePlace(const std::string& text) {
    int values[4] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        const auto [stop, error] = std::from_chars(at, end, values[i]);
        // A comma must follow each of the first three numbers and the end of the text the fourth,
        // so even a trailing blank refuses the whole text.
        if (error != std::errc() || (i < 3 ? stop == end || *stop != ',' : stop != end))
            return std::nullopt;
        at = stop + 1;
    }
    const auto [left, top, width, height] = values;
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
        std::abs(left) > kLargestSide || std::abs(top) > kLargestSide)
        return std::nullopt;
    // The limits above keep these sums at 65534 or less, well within an int.
    return TRect{left, top, left + width, top + height};
}

}  // namespace

TRect FittedInto(const TRect& place, const TRect& area) {
    // The size is cut first, so that the upper bounds given to clamp below are never under the
    // lower ones. A width of 650 at left 1500 in an area from 0 to 1920 moves to left 1270.
    const int width = std::min(place.Width(), area.Width());
    const int height = std::min(place.Height(), area.Height());
    const int left = std::clamp(place.left, area.left, area.right - width);
    const int top = std::clamp(place.top, area.top, area.bottom - height);
    return {left, top, left + width, top + height};
}

TRect StartPlace(const char* key, const TRect& first) {
    const std::optional<std::string> kept = crt::ReadSetting(key);
    const TRect place = kept ? ParsePlace(*kept).value_or(first) : first;
    const TRect area = owl::GetWorkArea(place);
    return area.Width() > 0 && area.Height() > 0 ? FittedInto(place, area) : place;
}

void SavePlace(const char* key, const TRect& place) {
    // A rectangle without extent would be refused by ParsePlace, so the place kept before stays.
    if (place.Width() < 1 || place.Height() < 1)
        return;
    (void)crt::WriteSetting(key, std::to_string(place.left) + "," + std::to_string(place.top) +
                                     "," + std::to_string(place.Width()) + "," +
                                     std::to_string(place.Height()));
}
