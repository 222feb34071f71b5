// The map window's scale steps, from one pixel for 8 x 8 of the map's to 4 x 4 for one.
#include "ui/map_zoom.h"

#include <algorithm>
#include <array>

using world_map::MapScale;

namespace {

// Moves a scale along a fixed table and finds the reduction that fits a whole map. The table must
// rise by up/down, because both zoom functions search it by bisection with Smaller.
const std::array kSteps = {MapScale::Reduced(8),  MapScale::Reduced(6),  MapScale::Reduced(4),
                           MapScale::Reduced(3),  MapScale::Reduced(2),  MapScale::Enlarged(1),
                           MapScale::Enlarged(2), MapScale::Enlarged(3), MapScale::Enlarged(4)};

// up/down compared without division.
bool Smaller(MapScale a, MapScale b) {
    return a.Up() * b.Down() < b.Up() * a.Down();
}

int CeilDiv(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

}  // namespace

MapScale MapZoomedIn(MapScale scale) {
    // An equal step is skipped, so 1/2 goes to 1/1; a fitted 1/5 goes to 1/4.
    const auto next = std::ranges::upper_bound(kSteps, scale, Smaller);
    return next == kSteps.end() ? kSteps.back() : *next;
}

MapScale MapZoomedOut(MapScale scale) {
    // The step before the first one not smaller: 1/5 finds 1/4 and goes to 1/6.
    const auto at = std::ranges::lower_bound(kSteps, scale, Smaller);
    return at == kSteps.begin() ? kSteps.front() : *(at - 1);
}

MapScale WholeMapScale(world_map::PixelSize map, const TSize& area) {
    if (area.cx < 1 || area.cy < 1)
        return MapScale::Reduced(MapScale::kMostFactor);
    // The greater quotient fits both sides: 1000 x 600 in 300 x 200 gives max(4, 3) = 4.
    return MapScale::Reduced(std::max(CeilDiv(map.width, area.cx), CeilDiv(map.height, area.cy)));
}
