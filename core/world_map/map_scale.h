// A whole-number scale of the map: each map pixel drawn as `factor` x `factor` pixels, or each
// `factor` x `factor` block of map pixels drawn as one pixel of their mean colour.
#pragma once

#include "core/world_map/map_geometry.h"

#include <algorithm>

namespace world_map {

class MapScale {
public:
    static constexpr int kMostFactor = 64;

    MapScale() = default;
    // Factors are clamped to 1..kMostFactor.
    static MapScale Enlarged(int factor) { return MapScale(Clamped(factor), 1); }
    static MapScale Reduced(int factor) { return MapScale(1, Clamped(factor)); }

    int Up() const { return up_; }
    int Down() const { return down_; }

    // The length of `mapLength` map pixels at this scale; a block cut off by the map's edge
    // still makes a pixel.
    int Length(int mapLength) const { return (mapLength * up_ + down_ - 1) / down_; }
    PixelSize Size(PixelSize map) const { return {Length(map.width), Length(map.height)}; }

    // Where a point between map pixels (such as a marker centre) lies at this scale, rounded to
    // the nearest point between pixels.
    PixelPoint Point(PixelPoint map) const { return {Coordinate(map.x), Coordinate(map.y)}; }

    friend bool operator==(MapScale, MapScale) = default;

private:
    MapScale(int up, int down) : up_(up), down_(down) {}
    static int Clamped(int factor) { return std::clamp(factor, 1, kMostFactor); }
    int Coordinate(int map) const {
        const int scaled = map * up_;
        return scaled >= 0 ? (scaled + down_ / 2) / down_ : -((-scaled + down_ / 2) / down_);
    }

    int up_ = 1;
    int down_ = 1;
};

}  // namespace world_map
