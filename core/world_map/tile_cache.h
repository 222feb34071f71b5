// Pieces of the map as a view shows them, each drawn once at its scale: a repaint or a pan
// copies the pieces drawn already and draws only those it has not shown before, so the cost of
// a paint follows the view's size at any scale, a whole map reduced to a window's size too.
#pragma once

#include "core/world_map/map_drawing.h"

#include <algorithm>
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

    // The tiles' parts that make up `area`, without a copy: visit(tile, part, at) for each, the
    // part in the tile's pixels and `at` its place in the map's pixels at the scale. A tile
    // stays valid until the next call.
    template <class Visit>
    void ForEachPart(const MapDrawing& drawing, MapScale scale, PixelRect area, Visit&& visit) {
        if (area.width <= 0 || area.height <= 0)
            return;
        const int firstColumn = FloorDiv(area.left, kTileSize);
        const int firstRow = FloorDiv(area.top, kTileSize);
        for (int row = firstRow; row * kTileSize < area.Bottom(); ++row)
            for (int column = firstColumn; column * kTileSize < area.Right(); ++column) {
                const PixelBuffer& tile = TileAt(drawing, scale, column, row);
                const int left = std::max(area.left, column * kTileSize);
                const int right = std::min(area.Right(), (column + 1) * kTileSize);
                const int top = std::max(area.top, row * kTileSize);
                const int bottom = std::min(area.Bottom(), (row + 1) * kTileSize);
                visit(tile,
                      PixelRect{left - column * kTileSize, top - row * kTileSize, right - left,
                                bottom - top},
                      PixelPoint{left, top});
            }
    }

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
