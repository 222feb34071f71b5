// Tiles of kTileSize pixels of the scaled map, kept as long as they were used lately.
#include "core/world_map/tile_cache.h"

#include <algorithm>

namespace world_map {

// Tiles are found by scale and position, not by drawing, so those of an earlier drawing come back
// until Clear. The reference holds until a later call drops the tile.
const PixelBuffer& TileCache::TileAt(const MapDrawing& drawing, MapScale scale, int column,
                                     int row) {
    const Key key{scale.Up(), scale.Down(), column, row};
    if (const auto found = tiles_.find(key); found != tiles_.end()) {
        // Splicing moves the list node itself, so the iterator kept in the tile stays valid.
        used_.splice(used_.begin(), used_, found->second.used);
        return found->second.pixels;
    }
    // The back of `used_` names the tile unused for longest; its key is read from there, so the
    // map entry goes first.
    if (tiles_.size() >= mostTiles_ && !used_.empty()) {
        tiles_.erase(used_.back());
        used_.pop_back();
    }
    used_.push_front(key);
    Tile& tile = tiles_[key];
    tile.used = used_.begin();
    drawing.Render(scale, {column * kTileSize, row * kTileSize, kTileSize, kTileSize}, tile.pixels);
    return tile.pixels;
}

void TileCache::Render(const MapDrawing& drawing, MapScale scale, PixelRect area,
                       PixelBuffer& out) {
    out.Resize(std::max(0, area.width), std::max(0, area.height));
    // `part` counts from the tile's corner, `at` from the scaled map's.
    ForEachPart(drawing, scale, area, [&](const PixelBuffer& tile, PixelRect part, PixelPoint at) {
        for (int y = 0; y < part.height; ++y)
            std::copy_n(tile.Row(part.top + y) + part.left, part.width,
                        out.Row(at.y - area.top + y) + (at.x - area.left));
    });
}

void TileCache::Clear() {
    tiles_.clear();
    used_.clear();
}

}  // namespace world_map
