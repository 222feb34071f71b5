// The zoom steps of the quest view.
#include "ui/zoom.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kSteps = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

}  // namespace

int ZoomedIn(int percent) {
    const auto next = std::ranges::upper_bound(kSteps, percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

int ZoomedOut(int percent) {
    const auto at = std::ranges::lower_bound(kSteps, percent);
    return at == kSteps.begin() ? kSteps.front() : *(at - 1);
}

bool IsZoomStep(int percent) {
    return std::ranges::binary_search(kSteps, percent);
}
