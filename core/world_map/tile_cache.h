// Pieces of the map as a view shows them, each drawn once at its scale: a repaint or a pan
// copies the pieces drawn already and draws only those it has not shown before, so the cost of
// a paint follows the view's size at any scale, a whole map reduced to a window's size too.
#pragma once

#include "core/world_map/map_drawing.h"

#include <cstddef>
#include <list>
#include <map>
#include <tuple>

namespace world_map {

class TileCache {
public:
    static constexpr int kTileSize = 256;
    // 32 MB of tiles: what a full-screen view and a pan or two around it need.
    static constexpr std::size_t kMostTiles = 128;

    explicit TileCache(std::size_t mostTiles = kMostTiles) : mostTiles_(mostTiles) {}

    // Fills `out` with `area` of `drawing` at `scale`, as drawing.Render does.
    void Render(const MapDrawing& drawing, MapScale scale, PixelRect area, PixelBuffer& out);

    // Forgets every tile: for another drawing.
    void Clear();

    std::size_t Size() const { return tiles_.size(); }

private:
    using Key = std::tuple<int, int, int, int>;  // up, down, column, row
    struct Tile {
        PixelBuffer pixels;
        std::list<Key>::iterator used;
    };

    const PixelBuffer& TileAt(const MapDrawing& drawing, MapScale scale, int column, int row);

    std::size_t mostTiles_;
    std::map<Key, Tile> tiles_;
    std::list<Key> used_;  // the most recently used first
};

}  // namespace world_map
