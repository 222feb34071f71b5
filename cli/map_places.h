// Where a save game's places and its party stand on the game's map: a cell of the grid, and the
// point of the map's pixels that a mark for it is centred on.
#pragma once

#include "core/location_table.h"
#include "core/save_game.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/map_place.h"

#include <optional>
#include <vector>

struct MapSpot {
    world_map::GridCell cell;
    world_map::PixelPoint centre;  // MarkerCentre of the cell
};

// A location slot that the save game filled, on the cell it stands on (one known cave lies a
// row below the grid); none for a slot the table does not hold.
std::optional<MapSpot> SpotOfSlot(const core::LocationTable& locations, int slot);

// The party's own cell; none when the header puts it off the grid (core::CellOnMap).
std::optional<MapSpot> SpotOfParty(const core::PartyPosition& party);

// The slot of the place the party is at; none in the wilderness or at a slot the table does
// not hold.
std::optional<int> PartySlot(const core::SaveGame& game);

// The places of the location table from slot 0, as the map draws them.
std::vector<world_map::MapPlace> MapPlaces(const core::LocationTable& locations);
