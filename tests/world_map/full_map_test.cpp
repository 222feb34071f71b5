// A synthetic map of the game's full size: decoded, and drawn whole at scale 1 and reduced.
#include "core/world_map/map_cache.h"
#include "render_fixture.h"
#include "tests/support/game_directory.h"

#include <gtest/gtest.h>

namespace {

using namespace map_test;

// Sea in the north, forest in a band, a road along row 600 and a city on it.
gamewriter::TerrainMap FullMap() {
    gamewriter::TerrainMap map;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            map.At(x, y) = y < 100                    ? 1
                           : y >= 300 && y < 400      ? 14
                           : (x * 7 + y * 3) % 5 == 0 ? 8
                                                      : 0;
    for (int x = 0; x < map.width; ++x)
        map.At(x, 600) = 24;
    map.At(200, 600) = 29;
    return map;
}

TEST(FullMap, DecodesAndDrawsWhole) {
    gamewriter::GameDirectory game;
    game.Enter();
    gamewriter::WriteMapFiles(game.Root(), FullMap(), SheetBytes(0), SheetBytes(1));
    world_map::MapCache cache;
    cache.Open(game.Root().string());
    ASSERT_FALSE(cache.IsSchematic()) << cache.SchematicReason();
    const world_map::MapDrawing& drawing = cache.Drawing();
    ASSERT_EQ(drawing.Size(), (world_map::PixelSize{5240, 3732}));

    const world_map::PixelBuffer all = RenderAll(drawing);
    ASSERT_EQ(all.width, 5240);
    ASSERT_EQ(all.height, 3732);
    const auto at = [&](world_map::PixelPoint point) { return all.At(point.x, point.y); };
    EXPECT_EQ(at(TopOfCell(100, 50)), CellColour(1, 15));     // the open sea
    EXPECT_EQ(at(TopOfCell(0, 0)), CellColour(1, 15));        // its corner, off the grid
    EXPECT_EQ(at(TopOfCell(100, 99)), CellColour(1, 1 | 2));  // its shore
    EXPECT_EQ(at(TopOfCell(150, 350)), CellColour(14, 15));   // inside the forest
    // A road in an even row joins no diagonal neighbour: they lie in the rows beside it.
    EXPECT_EQ(at(TopOfCell(100, 600)), CellColour(24, 0));
    EXPECT_EQ(at(TopOfCell(200, 600)), CellColour(29, 0));
    EXPECT_EQ(at(TopOfCell(326, 930)), GroundColour());            // (326 * 7 + 930 * 3) % 5 != 0
    EXPECT_EQ(at(TopOfCell(325, 930)), CellColour(8, 1 | 4 | 8));  // NW (324, 929) farmland

    const world_map::PixelBuffer reduced =
        Render(drawing, world_map::MapScale::Reduced(8), {0, 0, 655, 467});
    EXPECT_EQ(reduced.At(300, 10), all.At(2400, 80)) << "the sea is all one colour";
    // Blocks of every band of the reduction, the last row's half beyond the map, as ground.
    for (const world_map::PixelPoint block :
         {world_map::PixelPoint{17, 150}, world_map::PixelPoint{400, 301},
          world_map::PixelPoint{654, 466}}) {
        unsigned sums[3] = {};
        for (int y = 8 * block.y; y < 8 * block.y + 8; ++y)
            for (int x = 8 * block.x; x < 8 * block.x + 8; ++x) {
                const world_map::Colour colour =
                    y < all.height && x < all.width ? all.At(x, y) : GroundColour();
                sums[0] += world_map::Red(colour);
                sums[1] += world_map::Green(colour);
                sums[2] += world_map::Blue(colour);
            }
        EXPECT_EQ(reduced.At(block.x, block.y),
                  world_map::Rgb((sums[0] + 32) / 64, (sums[1] + 32) / 64, (sums[2] + 32) / 64))
            << block.x << "," << block.y;
    }
}

}  // namespace
