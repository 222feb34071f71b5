// Slots and the party's x and y turned into cells and marker centres.
#include "cli/map_places.h"

#include "core/map_point.h"
#include "core/world_map/terrain_grid.h"

using namespace core;

namespace {

// Derives the centre from the cell itself, so the two halves of a MapSpot cannot disagree.
MapSpot SpotOfCell(world_map::GridCell cell) {
    return {cell, world_map::MarkerCentre(cell.x, cell.y)};
}

// Slots run from 0 to Count() - 1; a negative slot or one equal to Count() is refused, which keeps
// At within the table.
bool Filled(const LocationTable& locations, int slot) {
    return slot >= 0 && slot < locations.Count();
}

}  // namespace

std::optional<MapSpot> SpotOfSlot(const LocationTable& locations, int slot) {
    if (!Filled(locations, slot))
        return std::nullopt;
    const Location& location = locations.At(slot);
    return SpotOfCell(
        world_map::CellOf({location.x, location.y}, world_map::kGridWidth, world_map::kGridHeight));
}

// Unlike a slot's place, which gets a cell whenever the slot is filled, the party may have none,
// and callers must handle that.
std::optional<MapSpot> SpotOfParty(const PartyPosition& party) {
    const std::optional<world_map::GridCell> cell = CellOnMap(party.x, party.y);
    if (!cell)
        return std::nullopt;
    return SpotOfCell(*cell);
}

std::optional<int> PartySlot(const SaveGame& game) {
    if (!Filled(game.locations, game.party.location))
        return std::nullopt;
    return game.party.location;
}

// Skips no slot, so an entry's index in the result is its slot number; an empty table gives an
// empty list.
std::vector<world_map::MapPlace> MapPlaces(const LocationTable& locations) {
    std::vector<world_map::MapPlace> places;
    for (int slot = 0; slot < locations.Count(); ++slot) {
        const Location& location = locations.At(slot);
        places.push_back({location.x, location.y, location.icon, location.arrival});
    }
    return places;
}
