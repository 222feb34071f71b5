// The map at whole-number scales up and down, and any area of it as the same crop of the whole.
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace map_test;
using world_map::MapScale;
using world_map::PixelBuffer;
using world_map::PixelRect;
using world_map::TerrainGrid;

// Compares scaled renderings with the map at scale 1 or with colours averaged by hand. Enlarging
// must repeat pixels, reducing must average square blocks, and an area must equal the same crop of
// the whole map, with ground beyond its edges. The small grid mixes codes in even and odd rows, so
// overlapping pictures and the half-cell shift pass through the scaling too. The last test checks
// the arithmetic of points, sizes and factor limits without drawing anything.
TerrainGrid SmallGrid() {
    TerrainGrid grid = TerrainGrid::Blank(3, 4);
    grid.At(0, 0) = 8;
    grid.At(1, 1) = 1;
    grid.At(2, 2) = 14;
    grid.At(0, 3) = 24;
    return grid;
}

TEST(MapScaling, AnEnlargedMapRepeatsEveryPixel) {
    const auto drawing = Drawing(SmallGrid());
    const PixelBuffer base = RenderAll(drawing);
    for (const int factor : {2, 3}) {
        const PixelBuffer out = Render(drawing, MapScale::Enlarged(factor),
                                       {0, 0, base.width * factor, base.height * factor});
        ASSERT_EQ(out.width, base.width * factor);
        // Integer division finds the source pixel: at factor 3, columns 3, 4 and 5 all show base
        // column 1.
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                ASSERT_EQ(out.At(x, y), base.At(x / factor, y / factor)) << x << "," << y;
    }
}

// Weighted mean rounded to the nearest whole, as half the count is added before dividing: 10 twice
// and 20 seven times give (20 + 140 + 4) / 9 = 18. The counts must not both be 0.
unsigned Mean(unsigned a, unsigned b, unsigned countA, unsigned countB) {
    const unsigned count = countA + countB;
    return (a * countA + b * countB + count / 2) / count;
}

// Each channel is averaged by itself, so no rounding carries from one into another.
world_map::Colour Mix(world_map::Colour a, world_map::Colour b, unsigned countA, unsigned countB) {
    using world_map::Blue, world_map::Green, world_map::Red;
    return world_map::Rgb(Mean(Red(a), Red(b), countA, countB),
                          Mean(Green(a), Green(b), countA, countB),
                          Mean(Blue(a), Blue(b), countA, countB));
}

TEST(MapScaling, AReducedMapTakesTheMeanOfEachBlock) {
    // One cell of an odd row, at (8, 4)..(24, 16) of a map of 24 x 16.
    TerrainGrid grid = TerrainGrid::Blank(1, 2);
    grid.At(0, 1) = 8;
    const auto drawing = Drawing(grid);
    const world_map::Colour cell = CellColour(8, 2 | 4 | 8);  // NE, SW, SE off the grid
    const PixelBuffer halves = Render(drawing, MapScale::Reduced(2), {0, 0, 12, 8});
    // Block (4, 2) covers x 8..9 and y 4..5, the first block wholly inside the cell. The blocks to
    // its left and above end just short of it, so both are pure ground.
    EXPECT_EQ(halves.At(4, 2), cell);
    EXPECT_EQ(halves.At(3, 2), GroundColour());
    EXPECT_EQ(halves.At(4, 1), GroundColour());
    const PixelBuffer thirds = Render(drawing, MapScale::Reduced(3), {0, 0, 8, 6});
    EXPECT_EQ(thirds.At(2, 1), Mix(cell, GroundColour(), 2, 7));  // x 6..8, y 3..5: (8, 4..5)
    // The last column's blocks reach past the map's 24 pixels, where the ground lies.
    const PixelBuffer fifths = Render(drawing, MapScale::Reduced(5), {0, 0, 5, 4});
    ASSERT_EQ(drawing.Size().width, 24);
    // Lengths round up: 24 / 5 is 4.8, and the fifth column holds the four pixels left over.
    EXPECT_EQ(MapScale::Reduced(5).Length(24), 5);
    // The cell ends at column 23, so four of the five columns are cell, 4 x 5 = 20 pixels, and
    // column 24 adds 5 of ground.
    EXPECT_EQ(fifths.At(4, 1), Mix(cell, GroundColour(), 20, 5));  // rows 5..9 of x 20..24
    EXPECT_EQ(fifths.At(1, 0), Mix(cell, GroundColour(), 2 * 1, 5 * 5 - 2));  // (8..9, 4)
}

TEST(MapScaling, AnyAreaIsTheSameCropOfTheWholeMap) {
    const auto drawing = Drawing(SmallGrid());
    for (const MapScale scale : {MapScale(), MapScale::Enlarged(2), MapScale::Enlarged(3),
                                 MapScale::Reduced(2), MapScale::Reduced(3)}) {
        const world_map::PixelSize size = scale.Size(drawing.Size());
        const PixelBuffer whole = Render(drawing, scale, {0, 0, size.width, size.height});
        // One area lies inside, one starts off the top left corner, one runs four pixels past the
        // right and bottom edges, and one is a single pixel.
        for (const PixelRect area :
             {PixelRect{3, 2, 7, 5}, PixelRect{-4, -3, 9, 8},
              PixelRect{size.width - 5, size.height - 2, 9, 6}, PixelRect{1, 1, 1, 1}}) {
            const PixelBuffer part = Render(drawing, scale, area);
            ASSERT_EQ(part.width, area.width);
            ASSERT_EQ(part.height, area.height);
            for (int y = 0; y < area.height; ++y)
                for (int x = 0; x < area.width; ++x) {
                    const int wx = area.left + x;
                    const int wy = area.top + y;
                    const bool inside = wx >= 0 && wy >= 0 && wx < size.width && wy < size.height;
                    // A reduced area must use the blocks of the whole map, not blocks counted from
                    // its own corner, or its averages would differ here.
                    ASSERT_EQ(part.At(x, y), inside ? whole.At(wx, wy) : GroundColour())
                        << scale.Up() << "/" << scale.Down() << " at " << wx << "," << wy;
                }
        }
    }
    // An area without width gives an empty buffer.
    EXPECT_EQ(Render(drawing, {}, {5, 5, 0, 3}).pixels.size(), 0u);
}

TEST(MapScale, PlacesPointsBetweenPixelsAtTheScale) {
    const world_map::PixelPoint centre = world_map::MarkerCentre(3, 5);
    EXPECT_EQ(centre, (world_map::PixelPoint{16 * 3 + 8 + 8, 4 * 5 + 8}));
    EXPECT_EQ(MapScale::Enlarged(3).Point(centre), (world_map::PixelPoint{192, 84}));
    // 28 / 8 is 3.5 and becomes 4.
    EXPECT_EQ(MapScale::Reduced(8).Point(centre), (world_map::PixelPoint{8, 4}));  // 64/8, 28/8
    // 3732 / 8 is 466.5, and the height rounds up to 467.
    EXPECT_EQ(MapScale::Reduced(8).Size({5240, 3732}), (world_map::PixelSize{655, 467}));
    // Factors out of range are brought to the nearest limit: 1000 down to kMostFactor, 0 up to 1.
    EXPECT_EQ(MapScale::Enlarged(1000).Up(), MapScale::kMostFactor);
    EXPECT_EQ(MapScale::Reduced(0).Down(), 1);
}

}  // namespace
