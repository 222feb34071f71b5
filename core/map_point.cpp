// The map's grid and its cells' centres, as the world map draws them.
#include "core/map_point.h"

#include "core/world_map/terrain_grid.h"

namespace core {

std::optional<world_map::GridCell> CellOnMap(int x, int y) {
    // Has to come before the range check, which would refuse this row. Only the row directly below
    // the grid is moved up; kGridHeight + 1 still gives none.
    if (y == world_map::kGridHeight)
        --y;
    if (x < 0 || y < 0 || x >= world_map::kGridWidth || y >= world_map::kGridHeight)
        return std::nullopt;
    return world_map::GridCell{x, y};
}

std::optional<MapPoint> MapPointOfCell(int x, int y) {
    const std::optional<world_map::GridCell> cell = CellOnMap(x, y);
    if (!cell)
        return std::nullopt;
    // Uses the cell's y, not the parameter, which may still be the row below the grid.
    return world_map::MarkerCentre(cell->x, cell->y);
}

std::optional<MapPoint> PartyMapPoint(const PartyPosition& party) {
    return MapPointOfCell(party.x, party.y);
}

std::optional<MapPoint> PlaceMapPoint(const LocationTable& locations, int slot) {
    // An unfilled slot reads as (0, 0), a valid cell, and would otherwise be marked in the map's
    // corner.
    if (slot < 0 || slot >= locations.Count())
        return std::nullopt;
    return MapPointOfCell(locations.X(slot), locations.Y(slot));
}

}  // namespace core
