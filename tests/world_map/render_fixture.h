// Small grids drawn with the test sheets, and reading back which cell a pixel shows.
#pragma once

#include "core/world_map/terrain_drawing.h"
#include "test_sheets.h"

#include <memory>
#include <span>
#include <vector>

namespace map_test {

inline std::shared_ptr<const world_map::CellPictures> TestPictures() {
    static const auto pictures = std::make_shared<const world_map::CellPictures>(DecodedSheets());
    return pictures;
}

inline world_map::TerrainDrawing Drawing(const world_map::TerrainGrid& grid,
                                         std::span<const world_map::MapPlace> places = {}) {
    return {TestPictures(), world_map::CellChoice(grid, places), GroundColour()};
}

inline world_map::PixelBuffer Render(const world_map::MapDrawing& drawing,
                                     world_map::MapScale scale, world_map::PixelRect area) {
    world_map::PixelBuffer out;
    drawing.Render(scale, area, out);
    return out;
}

// The whole map at scale 1.
inline world_map::PixelBuffer RenderAll(const world_map::MapDrawing& drawing) {
    const world_map::PixelSize size = drawing.Size();
    return Render(drawing, {}, {0, 0, size.width, size.height});
}

// A pixel in the top four rows of cell (x, y)'s picture, which no later row covers.
inline world_map::PixelPoint TopOfCell(int x, int y) {
    const world_map::PixelPoint origin = world_map::CellOrigin(x, y);
    return {origin.x + 8, origin.y + 1};
}

// A location table of the 92 cities far away (ignored by the terrain) and then `places`.
inline std::vector<world_map::MapPlace> WithPlaces(std::vector<world_map::MapPlace> places) {
    std::vector<world_map::MapPlace> table(world_map::kCitySlots, world_map::MapPlace{0, 0, 1, 0});
    table.insert(table.end(), places.begin(), places.end());
    return table;
}

}  // namespace map_test
