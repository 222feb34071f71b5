// The map without the game's files: plain ground with the 92 cities as dots where the save
// game's location table puts them, at the game map's size, so marks stand where they would on
// the game's map.
#pragma once

#include "core/world_map/map_drawing.h"
#include "core/world_map/map_place.h"

#include <span>
#include <vector>

namespace world_map {

inline constexpr Colour kSchematicGround = Rgb(0xB4, 0xC8, 0x8C);
inline constexpr Colour kSchematicCity = Rgb(0x6E, 0x32, 0x28);

// A city dot's radius in the map's own pixels, and the least it keeps on a reduced map.
inline constexpr int kCityDotRadius = 5;
inline constexpr int kLeastCityDotRadius = 2;

class SchematicDrawing final : public MapDrawing {
public:
    // `places` is the location table from slot 0.
    explicit SchematicDrawing(std::span<const MapPlace> places);

    PixelSize Size() const override;
    void Render(MapScale scale, PixelRect area, PixelBuffer& out) const override;

private:
    std::vector<PixelPoint> cities_;  // marker centres
};

}  // namespace world_map
