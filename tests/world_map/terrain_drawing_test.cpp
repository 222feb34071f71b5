// The game's map drawn from small grids, pixel by pixel as worked out by hand: the rows'
// overlap and half-cell shift, the neighbour masks, transparency, the ground, places.
#include "render_fixture.h"

#include "core/world_map/join_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace map_test;
using world_map::MapPlace;
using world_map::PixelPoint;
using world_map::TerrainGrid;

world_map::Colour At(const world_map::PixelBuffer& pixels, PixelPoint point) {
    return pixels.At(point.x, point.y);
}

TEST(TerrainDrawing, LaterRowsCoverEarlierOnesAndOddRowsStandHalfACellEast) {
    TerrainGrid grid = TerrainGrid::Blank(2, 3);
    grid.At(0, 0) = 8;   // picture at (0, 0)..(16, 12)
    grid.At(0, 1) = 9;   // at (8, 4)..(24, 16)
    grid.At(1, 2) = 10;  // at (16, 8)..(32, 20)
    const world_map::TerrainDrawing drawing = Drawing(grid);
    ASSERT_EQ(drawing.Size(), (world_map::PixelSize{40, 20}));
    const world_map::PixelBuffer pixels = RenderAll(drawing);
    ASSERT_EQ(pixels.width, 40);
    ASSERT_EQ(pixels.height, 20);

    // Masks: (0, 0) joins its three neighbours off the grid, NW, NE and SW; (0, 1) joins none;
    // (1, 2) joins SW and SE, both off the grid.
    EXPECT_EQ(pixels.At(0, 0), CellColour(8, 7));
    EXPECT_EQ(pixels.At(7, 11), CellColour(8, 7));
    EXPECT_EQ(pixels.At(8, 4), CellColour(9, 0));
    EXPECT_EQ(pixels.At(15, 11), CellColour(9, 0));
    EXPECT_EQ(pixels.At(20, 10), CellColour(10, 12));
    EXPECT_EQ(pixels.At(31, 19), CellColour(10, 12));
    // Ground where no picture reaches, and under the plain ground of (1, 0).
    for (const PixelPoint ground : {PixelPoint{16, 0}, {39, 3}, {2, 14}, {39, 19}, {15, 19}})
        EXPECT_EQ(At(pixels, ground), GroundColour()) << ground.x << "," << ground.y;
}

// The centre cell's mask from the codes of its diagonal neighbours NW, NE, SW, SE.
struct MaskCase {
    const char* what;
    bool oddRow;
    std::uint8_t centre;
    std::array<std::uint8_t, 4> neighbours;
    int column;
};

TEST(TerrainDrawing, ACellShowsTheColumnOfTheNeighboursThatJoinIt) {
    const MaskCase cases[] = {
        {"water: rivers and ford join the sea, forest does not", false, 1, {2, 0, 25, 14}, 1 | 4},
        {"marshes and geest join each other, not the sea", false, 4, {6, 1, 5, 7}, 1 | 4 | 8},
        {"a road joins every code from 24 up", false, 24, {28, 29, 27, 8}, 1 | 2 | 4},
        {"a forest joins only its own code", false, 14, {14, 15, 14, 24}, 1 | 4},
        {"a ford joins water, not a road", false, 25, {24, 27, 1, 3}, 2 | 4 | 8},
        {"odd row: both rivers join all round", true, 3, {2, 2, 2, 2}, 15},
        {"odd row: a city joins only cities", true, 29, {24, 29, 29, 28}, 2 | 4},
        {"odd row: a castle joins no road", true, 28, {24, 8, 28, 0}, 4},
    };
    for (const MaskCase& c : cases) {
        TerrainGrid grid = TerrainGrid::Blank(4, 5);
        // An even centre at (1, 2) has its neighbours at x 0 and 1, an odd one at (1, 1) at
        // x 1 and 2.
        const int y = c.oddRow ? 1 : 2;
        const int west = c.oddRow ? 1 : 0;
        grid.At(1, y) = c.centre;
        grid.At(west, y - 1) = c.neighbours[0];
        grid.At(west + 1, y - 1) = c.neighbours[1];
        grid.At(west, y + 1) = c.neighbours[2];
        grid.At(west + 1, y + 1) = c.neighbours[3];
        const world_map::PixelBuffer pixels = RenderAll(Drawing(grid));
        EXPECT_EQ(At(pixels, TopOfCell(1, y)), CellColour(c.centre, c.column)) << c.what;
    }
}

TEST(TerrainDrawing, NeighboursOffTheGridJoin) {
    ASSERT_TRUE(world_map::kOffGridJoins);
    TerrainGrid grid = TerrainGrid::Blank(3, 4);
    grid.At(0, 0) = 8;  // NW, NE and SW off the grid; SE (0, 1) plain
    grid.At(2, 1) = 9;  // odd row at the east edge: NE (3, 0) and SE (3, 2) off the grid
    grid.At(2, 2) = 9;  // its SW
    const world_map::PixelBuffer pixels = RenderAll(Drawing(grid));
    EXPECT_EQ(At(pixels, TopOfCell(0, 0)), CellColour(8, 1 | 2 | 4));
    EXPECT_EQ(At(pixels, TopOfCell(2, 1)), CellColour(9, 2 | 4 | 8));
}

TEST(TerrainDrawing, TransparentPixelsShowWhatLiesBelow) {
    TerrainGrid grid = TerrainGrid::Blank(4, 5);
    grid.At(0, 0) = 8;
    grid.At(0, 1) = kSeeThroughCode;  // at (8, 4), over (0, 0); nothing joins it
    grid.At(3, 4) = kSeeThroughCode;  // at (48, 16), over the ground; SW and SE off the grid
    const world_map::PixelBuffer pixels = RenderAll(Drawing(grid));
    EXPECT_EQ(pixels.At(10, 4), CellColour(8, 7));
    EXPECT_EQ(pixels.At(10, 9), CellColour(8, 7));
    EXPECT_EQ(pixels.At(10, 10), CellColour(kSeeThroughCode, 0));
    EXPECT_EQ(pixels.At(52, 21), GroundColour());
    EXPECT_EQ(pixels.At(52, 22), CellColour(kSeeThroughCode, 4 | 8));
}

TEST(TerrainDrawing, PlacesFromSlot92AreWrittenIntoTheGridBeforeTheMasks) {
    TerrainGrid grid = TerrainGrid::Blank(6, 7);
    grid.At(2, 3) = world_map::kRoad;  // SE of the castle at (2, 2)
    const auto places = WithPlaces({
        {1, 1, 3, 0},     // 92: a monastery: code 28, column 1, whatever joins it
        {2, 2, 1, 0},     // 93: a castle: code 28, masked; the monastery NW of it joins it
        {4, 1, 8, 0},     // 94: a village: the city code 29, masked; nothing joins it
        {4, 4, 3, 0x62},  // 95: not drawn
        {-5, 40, 26, 0},  // 96: a ruined castle off the grid, at the nearest cell (0, 6)
        {4, 5, 10, 0},    // 97: a village beside a city of the grid at (4, 6)
    });
    grid.At(4, 6) = world_map::kCity;
    const world_map::PixelBuffer pixels = RenderAll(Drawing(grid, places));
    EXPECT_EQ(At(pixels, TopOfCell(1, 1)), CellColour(28, 1));
    EXPECT_EQ(At(pixels, TopOfCell(2, 2)), CellColour(28, 1));
    // The road joins the castle NW of it (odd row: NW is (2, 2)).
    EXPECT_EQ(At(pixels, TopOfCell(2, 3)), CellColour(24, 1));
    EXPECT_EQ(At(pixels, TopOfCell(4, 1)), CellColour(29, 0));
    EXPECT_EQ(At(pixels, TopOfCell(4, 4)), GroundColour());
    EXPECT_EQ(At(pixels, TopOfCell(0, 6)), CellColour(28, 8));
    // (4, 5) odd: SW is (4, 6), the grid's city; SE (5, 6) plain.
    EXPECT_EQ(At(pixels, TopOfCell(4, 5)), CellColour(29, 4));
    // The cities' slots name (0, 0): the grid alone shows cities.
    EXPECT_EQ(At(pixels, TopOfCell(0, 0)), GroundColour());
}

TEST(TerrainDrawing, EveryPlaceKindShowsItsPicture) {
    const struct {
        std::uint16_t icon;
        int code;
        int column;  // -1: masked; nothing joins it here
    } kinds[] = {
        {3, 28, 1},   {18, 28, 3},  {16, 28, 4}, {6, 28, 5},   {5, 28, 6},   {15, 28, 6},
        {19, 28, 6},  {24, 28, 6},  {4, 28, 7},  {13, 28, 7},  {26, 28, 8},  {17, 28, 9},
        {20, 28, 10}, {21, 28, 11}, {9, 28, 12}, {22, 28, 13}, {23, 28, 14}, {8, 29, -1},
        {10, 29, -1}, {1, 28, -1},  {0, 28, -1}, {99, 28, -1},
    };
    for (const auto& kind : kinds) {
        const TerrainGrid grid = TerrainGrid::Blank(3, 3);
        const auto places = WithPlaces({{1, 1, kind.icon, 0}});
        const world_map::PixelBuffer pixels = RenderAll(Drawing(grid, places));
        EXPECT_EQ(At(pixels, TopOfCell(1, 1)), CellColour(kind.code, std::max(kind.column, 0)))
            << "icon " << kind.icon;
    }
}

}  // namespace
