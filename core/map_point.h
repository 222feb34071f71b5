// Where a place of the location table, or the party, stands on the game's map as the game draws
// it: the centre of the mark on its cell, in the map's pixels. A row is only 4 pixels below the
// one above it and a column 16 wide, so only here are the grid's x and y comparable.
#pragma once

#include "core/location_table.h"
#include "core/save_game.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/map_place.h"

#include <optional>

namespace core {

using MapPoint = world_map::PixelPoint;

// Cell (x, y) of the map's grid; none outside it. One known cave of the game lies on the row just
// below it: that row counts as the last one.
std::optional<world_map::GridCell> CellOnMap(int x, int y);

// The centre of that cell, where its mark stands.
std::optional<MapPoint> MapPointOfCell(int x, int y);

// Where the party stands; none when its x and y lie outside the grid.
std::optional<MapPoint> PartyMapPoint(const PartyPosition& party);

// Where a place stands; none for a slot outside the table or one the save game did not fill.
std::optional<MapPoint> PlaceMapPoint(const LocationTable& locations, int slot);

}  // namespace core
