// A location slot as the map draws it, from its 58-byte location record. Slots 0 to 91 are the
// cities, which the grid itself shows; the map draws the places from slot 92 up over the grid.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace world_map {

inline constexpr std::size_t kCitySlots = 92;

struct MapPlace {
    std::int16_t x = 0;         // +4
    std::int16_t y = 0;         // +6
    std::uint16_t icon = 0;     // +0: the kind of place, which picks its picture
    std::uint16_t arrival = 0;  // +0x0C
    friend bool operator==(const MapPlace&, const MapPlace&) = default;
};

struct GridCell {
    int x;
    int y;
};
// The cell a place stands on in a grid of `width` x `height` (neither 0): one known cave of the
// game lies a row below the grid.
inline GridCell CellOf(const MapPlace& place, int width, int height) {
    return {std::clamp<int>(place.x, 0, width - 1), std::clamp<int>(place.y, 0, height - 1)};
}

}  // namespace world_map
