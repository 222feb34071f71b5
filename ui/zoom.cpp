// The zoom steps of the quest view.
#include "ui/zoom.h"

#include "platform/crt/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

// Finds zoom sizes by binary search and keeps the chosen one as decimal text in a setting, so this
// table must stay in ascending order.
constexpr std::array kSteps = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
constexpr const char* kZoomKey = "zoom";

}  // namespace

// The first step strictly above: 100 and 105 both give 110, while 300 finds none and stays.
int ZoomedIn(int percent) {
    const auto next = std::ranges::upper_bound(kSteps, percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

// The step before the first one not below percent: 100 gives 90, 105 gives 100.
int ZoomedOut(int percent) {
    const auto at = std::ranges::lower_bound(kSteps, percent);
    return at == kSteps.begin() ? kSteps.front() : *(at - 1);
}

bool IsZoomStep(int percent) {
    return std::ranges::binary_search(kSteps, percent);
}

int SavedZoom() {
    const std::optional<std::string> saved = crt::ReadSetting(kZoomKey);
    if (!saved)
        return kNormalZoom;
    int percent = 0;
    const char* end = saved->data() + saved->size();
    const auto [stop, error] = std::from_chars(saved->data(), end, percent);
    // The whole text must be a number: "110%" stops early and is refused, and 105 parses but is no
    // step.
    return error == std::errc() && stop == end && IsZoomStep(percent) ? percent : kNormalZoom;
}

void SaveZoom(int percent) {
    (void)crt::WriteSetting(kZoomKey, std::to_string(percent));
}
