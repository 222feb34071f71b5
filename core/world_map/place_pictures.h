// Which picture a place other than a city shows, by the icon word of its location record. The
// least certain table of the game's map: its one home is here, to be mended in one place.
#pragma once

#include "core/world_map/map_place.h"

#include <cstdint>
#include <optional>

namespace world_map {

struct PlacePicture {
    static constexpr int kMasked = -1;

    std::uint8_t code;  // written into the grid at the place's cell
    int column;         // of the code's sheet row, or kMasked: by the neighbours that join it
    friend bool operator==(const PlacePicture&, const PlacePicture&) = default;
};

// Nothing for a place the game leaves off the map.
std::optional<PlacePicture> PlacePictureOf(const MapPlace& place);

}  // namespace world_map
