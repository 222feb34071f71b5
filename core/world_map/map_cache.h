// What a view of the map keeps: the game directory's map decoded once, its cells' pictures made
// once, the choice of every cell's picture worked out once for each save game's places, and
// the pieces of the map it has shown, each drawn once at its scale.
#pragma once

#include "core/world_map/cell_pictures.h"
#include "core/world_map/map_drawing.h"
#include "core/world_map/map_place.h"
#include "core/world_map/tile_cache.h"
#include "core/world_map/world_map.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace world_map {

class MapCache {
public:
    MapCache();

    // Takes the map of the current directory, decoded unless `gameDirectory` names the one it
    // holds already.
    void Open(const std::string& gameDirectory);

    // Draws these places from now on: a save game's location table from slot 0.
    void SetPlaces(std::span<const MapPlace> places);

    // Whether the view shows a schematic instead of the game's map, and why.
    bool IsSchematic() const { return map_.IsSchematic(); }
    const std::string& SchematicReason() const { return map_.schematicReason; }

    const MapDrawing& Drawing() const { return *drawing_; }

    // What Drawing().Render gives, from the pieces drawn already where it can.
    void Render(MapScale scale, PixelRect area, PixelBuffer& out) {
        tiles_.Render(*drawing_, scale, area, out);
    }

private:
    void MakeDrawing();

    std::optional<std::string> directory_;
    WorldMap map_;
    std::shared_ptr<const CellPictures> pictures_;
    std::vector<MapPlace> places_;
    std::unique_ptr<MapDrawing> drawing_;
    TileCache tiles_;
};

}  // namespace world_map
