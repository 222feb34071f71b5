// The map's grid and its cells' centres, as the world map draws them.
#include "core/map_point.h"

#include "core/world_map/terrain_grid.h"

namespace core {

std::optional<MapPoint> MapPointOfCell(int x, int y) {
    if (y == world_map::kGridHeight)
        --y;
    if (x < 0 || y < 0 || x >= world_map::kGridWidth || y >= world_map::kGridHeight)
        return std::nullopt;
    return world_map::MarkerCentre(x, y);
}

std::optional<MapPoint> PartyMapPoint(const PartyPosition& party) {
    return MapPointOfCell(party.x, party.y);
}

std::optional<MapPoint> PlaceMapPoint(const LocationTable& locations, int slot) {
    if (slot < 0 || slot >= locations.Count())
        return std::nullopt;
    return MapPointOfCell(locations.X(slot), locations.Y(slot));
}

}  // namespace core
