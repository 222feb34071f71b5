// Tiles of kTileSize pixels of the scaled map, kept as long as they were used lately.
#include "core/world_map/tile_cache.h"

#include <algorithm>

namespace world_map {

const PixelBuffer& TileCache::TileAt(const MapDrawing& drawing, MapScale scale, int column,
                                     int row) {
    const Key key{scale.Up(), scale.Down(), column, row};
    if (const auto found = tiles_.find(key); found != tiles_.end()) {
        used_.splice(used_.begin(), used_, found->second.used);
        return found->second.pixels;
    }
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
    if (area.width <= 0 || area.height <= 0)
        return;
    const int firstColumn = FloorDiv(area.left, kTileSize);
    const int firstRow = FloorDiv(area.top, kTileSize);
    for (int row = firstRow; row * kTileSize < area.Bottom(); ++row)
        for (int column = firstColumn; column * kTileSize < area.Right(); ++column) {
            const PixelBuffer& tile = TileAt(drawing, scale, column, row);
            // The part of the tile inside the area, in the area's pixels.
            const int left = std::max(area.left, column * kTileSize);
            const int right = std::min(area.Right(), (column + 1) * kTileSize);
            const int top = std::max(area.top, row * kTileSize);
            const int bottom = std::min(area.Bottom(), (row + 1) * kTileSize);
            for (int y = top; y < bottom; ++y)
                std::copy_n(tile.Row(y - row * kTileSize) + (left - column * kTileSize),
                            right - left, out.Row(y - area.top) + (left - area.left));
        }
}

void TileCache::Clear() {
    tiles_.clear();
    used_.clear();
}

}  // namespace world_map
