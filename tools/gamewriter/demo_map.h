// The demo's world map: a grid in the shape of the Empire, with a coast, rivers, roads,
// forests, heaths and mountains around the demo's cities, and the two sheets of its pictures.
#pragma once

#include "tools/gamewriter/game_writer.h"
#include "tools/gamewriter/map_writer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gamewriter {

// A point on the earth, in degrees.
struct GeoPoint {
    double longitude;
    double latitude;
};

struct MapCell {
    int x;
    int y;
};

// The demo's cell of a point: 22.5 columns a degree of longitude east from 2.9 degrees, 120 rows
// a degree of latitude south from 54.6, so that the cells' 16 x 4 pixels keep the land's shape.
MapCell DemoCellOf(GeoPoint point);

// The grid, with a city at the cell of each of `cities`.
TerrainMap DemoTerrain(std::span<const Location> cities);

// PICS/MAPICONS.PIC (sheet 0) and PICS/MAPICON2.PIC (sheet 1).
std::vector<std::uint8_t> DemoSheetBytes(int sheet);

}  // namespace gamewriter
