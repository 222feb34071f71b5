// The drawing is made anew only when the map or the places change: a reload of the same save
// game keeps every cell's picture.
#include "core/world_map/map_cache.h"

#include "core/world_map/schematic_drawing.h"
#include "core/world_map/terrain_drawing.h"

#include <algorithm>

namespace world_map {

MapCache::MapCache() {
    MakeDrawing();
}

void MapCache::Open(const std::string& gameDirectory) {
    if (directory_ == gameDirectory)
        return;
    directory_ = gameDirectory;
    map_ = LoadWorldMap();
    pictures_.reset();
    if (map_.game)
        pictures_ = std::make_shared<const CellPictures>(map_.game->sheets);
    MakeDrawing();
}

void MapCache::SetPlaces(std::span<const MapPlace> places) {
    if (std::equal(places.begin(), places.end(), places_.begin(), places_.end()))
        return;
    places_.assign(places.begin(), places.end());
    MakeDrawing();
}

void MapCache::MakeDrawing() {
    tiles_.Clear();
    if (!map_.game) {
        drawing_ = std::make_unique<SchematicDrawing>(places_);
        return;
    }
    const Colour ground = map_.game->sheets[0].palette.colours[kGroundIndex];
    drawing_ =
        std::make_unique<TerrainDrawing>(pictures_, CellChoice(map_.game->grid, places_), ground);
}

}  // namespace world_map
