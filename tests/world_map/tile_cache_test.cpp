// The view's tiles: the same pixels as drawing the area directly, at every scale, each tile
// drawn once while it is kept, and the least recently used given up first.
#include "core/world_map/map_cache.h"
#include "core/world_map/tile_cache.h"
#include "render_fixture.h"
#include "tests/support/game_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace map_test;
using world_map::MapScale;
using world_map::PixelBuffer;
using world_map::PixelRect;
using world_map::TileCache;

// A drawing that counts the areas it is asked to draw.
class Counted final : public world_map::MapDrawing {
public:
    explicit Counted(const world_map::MapDrawing& drawing) : drawing_(drawing) {}
    world_map::PixelSize Size() const override { return drawing_.Size(); }
    // Adds one per call whatever the size of the area, then passes the call on, so the count
    // equals the tiles drawn as long as the cache asks for one tile at a time.
    void Render(MapScale scale, PixelRect area, PixelBuffer& out) const override {
        ++renders;
        drawing_.Render(scale, area, out);
    }
    // Mutable because Render is const in the interface.
    mutable int renders = 0;

private:
    // Held by reference: the wrapped drawing must outlive this object.
    const world_map::MapDrawing& drawing_;
};

// In each row every seventh column gets a code from 8 to 10, the rest 0, shifted from row to row.
// In row 0, x = 0, 7 and 14 give 8, 9 and 10, so neighbouring tiles differ and a swapped one
// shows.
world_map::TerrainGrid Grid() {
    world_map::TerrainGrid grid = world_map::TerrainGrid::Blank(40, 150);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            grid.At(x, y) = static_cast<std::uint8_t>((x * 5 + y * 3) % 7 == 0 ? 8 + x % 3 : 0);
    return grid;
}

TEST(TileCache, GivesTheDrawingsOwnPixelsAtEveryScale) {
    const auto drawing = Drawing(Grid());  // 648 x 608 pixels
    // One cache serves all three scales, so a tile kept for one scale and handed out for another
    // would fail the comparison.
    TileCache tiles;
    // Areas count in pixels of the scaled map. The third starts left of and above the map; the
    // last takes pixels 255 and 256 both ways, one from each of the four tiles meeting there.
    for (const MapScale scale : {MapScale(), MapScale::Enlarged(3), MapScale::Reduced(2)})
        for (const PixelRect area : {PixelRect{0, 0, 648, 608}, PixelRect{200, 250, 400, 300},
                                     PixelRect{-30, -20, 100, 90}, PixelRect{255, 255, 2, 2}}) {
            PixelBuffer direct;
            drawing.Render(scale, area, direct);
            PixelBuffer cached;
            tiles.Render(drawing, scale, area, cached);
            EXPECT_EQ(cached.width, area.width);
            EXPECT_EQ(cached.pixels, direct.pixels)
                << scale.Up() << "/" << scale.Down() << " " << area.left << "," << area.top;
        }
}

// The parts lie side by side, cover the area once, and hold the drawing's own pixels there.
TEST(TileCache, PartsOfTheTilesMakeUpTheAreaExactlyOnce) {
    const auto drawing = Drawing(Grid());
    TileCache tiles;
    const MapScale scale = MapScale::Enlarged(2);
    const PixelRect area{-40, 230, 700, 300};
    PixelBuffer direct;
    drawing.Render(scale, area, direct);
    std::vector<int> covered(static_cast<std::size_t>(area.width) * area.height);
    int parts = 0;
    tiles.ForEachPart(drawing, scale, area,
                      [&](const PixelBuffer& tile, PixelRect part, world_map::PixelPoint at) {
                          ++parts;
                          EXPECT_EQ(tile.width, TileCache::kTileSize);
                          for (int y = 0; y < part.height; ++y)
                              for (int x = 0; x < part.width; ++x) {
                                  // `at` is in the area's coordinates, `part` in the tile's own:
                                  // the first column's part starts at -40, which gives ax 0 here.
                                  const int ax = at.x + x - area.left;
                                  const int ay = at.y + y - area.top;
                                  // A pixel outside the buffer makes at() throw; one past a row's
                                  // end lands in the next row and shows as a count of 2.
                                  ++covered.at(static_cast<std::size_t>(ay) * area.width + ax);
                                  EXPECT_EQ(tile.At(part.left + x, part.top + y),
                                            direct.At(ax, ay));
                              }
                      });
    // The area spans x -40 to 659 and y 230 to 529. Column -1 needs division that rounds down;
    // rounding towards zero would put -40 in column 0.
    EXPECT_EQ(parts, 4 * 3);  // columns -1..2, rows 0..2 of 256 pixels
    EXPECT_TRUE(std::ranges::all_of(covered, [](int n) { return n == 1; }));
}

TEST(TileCache, DrawsEachTileOnceAndAPanOnlyWhatItUncovers) {
    const auto drawing = Drawing(Grid());
    const Counted counted(drawing);
    TileCache tiles;
    PixelBuffer out;
    tiles.Render(counted, {}, {0, 0, 300, 200}, out);  // tiles (0..1, 0)
    EXPECT_EQ(counted.renders, 2);
    tiles.Render(counted, {}, {10, 5, 280, 190}, out);
    EXPECT_EQ(counted.renders, 2) << "a repaint draws nothing";
    // x 100 to 399 stays in columns 0 and 1, y 100 to 299 reaches row 1: two tiles are kept, two
    // are new.
    tiles.Render(counted, {}, {100, 100, 300, 200}, out);  // adds (0..1, 1)
    EXPECT_EQ(counted.renders, 4);
    // 648 x 608 divided by 4 is 162 x 152, within one tile. Tile (0, 0) is already kept at full
    // size, but the scale makes it another tile.
    tiles.Render(counted, MapScale::Reduced(4), {0, 0, 162, 152}, out);
    EXPECT_EQ(counted.renders, 5) << "the whole map reduced is one tile";
    tiles.Render(counted, MapScale::Reduced(4), {0, 0, 162, 152}, out);
    EXPECT_EQ(counted.renders, 5);
    tiles.Clear();
    // Tile (0, 0) was kept until Clear, so this one render shows that it was dropped.
    tiles.Render(counted, {}, {0, 0, 10, 10}, out);
    EXPECT_EQ(counted.renders, 6);
}

TEST(TileCache, GivesUpTheTileUsedLeastLately) {
    const auto drawing = Drawing(Grid());
    const Counted counted(drawing);
    // Room for two tiles, so the third one asked for forces one out.
    TileCache tiles(2);
    PixelBuffer out;
    tiles.Render(counted, {}, {0, 0, 10, 10}, out);    // A
    tiles.Render(counted, {}, {300, 0, 10, 10}, out);  // B
    tiles.Render(counted, {}, {0, 0, 10, 10}, out);    // A again, B is the oldest
    tiles.Render(counted, {}, {0, 300, 10, 10}, out);  // C takes B's room
    EXPECT_EQ(tiles.Size(), 2u);
    EXPECT_EQ(counted.renders, 3);
    // A is asked for before B, since drawing B again needs room and changes what is kept.
    tiles.Render(counted, {}, {0, 0, 10, 10}, out);
    EXPECT_EQ(counted.renders, 3) << "A is kept";
    tiles.Render(counted, {}, {300, 0, 10, 10}, out);
    EXPECT_EQ(counted.renders, 4) << "B was given up";
    // An area wider than the cache still comes out whole.
    PixelBuffer direct;
    drawing.Render({}, {0, 0, 648, 608}, direct);
    // Three columns by three rows make nine tiles for a cache of two, so tiles may have to make
    // way within this one call.
    tiles.Render(counted, {}, {0, 0, 648, 608}, out);
    EXPECT_EQ(out.pixels, direct.pixels);
}

TEST(TileCache, AMapCacheDrawsAnewForOtherPlaces) {
    gamewriter::GameDirectory game;
    game.Enter();
    gamewriter::WriteMapFiles(game.Root(), {}, SheetBytes(0), SheetBytes(1));
    world_map::MapCache cache;
    cache.Open(game.Root().string());
    // Stops here if the written files were not taken, as the colours below come from their sheets.
    ASSERT_FALSE(cache.IsSchematic()) << cache.SchematicReason();
    const world_map::PixelPoint top = TopOfCell(3, 3);
    PixelBuffer out;
    // Fills the cache with the tile before the places change; without this there would be no stale
    // tile to catch.
    cache.Render({}, {top.x, top.y, 1, 1}, out);
    EXPECT_EQ(out.At(0, 0), GroundColour());
    cache.SetPlaces(WithPlaces({{3, 3, 3, 0}}));
    cache.Render({}, {top.x, top.y, 1, 1}, out);
    // Code 28 is row 12 of sheet 1, so the expected colour comes from the second palette: 1 + (12
    // * 16 + 1) % 254 = 194, moved to 195 to skip the ground's index.
    EXPECT_EQ(out.At(0, 0), CellColour(28, 1));
}

}  // namespace
