// The schematic without the game's map: the 92 cities as dots at their marker centres on plain
// ground, at the game map's size, and dots that stay visible on a reduced map.
#include "core/world_map/schematic_drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using world_map::kSchematicCity;
using world_map::kSchematicGround;
using world_map::MapPlace;
using world_map::MapScale;
using world_map::PixelBuffer;

std::vector<MapPlace> Cities() {
    std::vector<MapPlace> places(world_map::kCitySlots, MapPlace{200, 500, 0, 0});
    places[0] = {10, 20, 0, 0};          // marker centre (168, 88)
    places[1] = {300, 901, 0, 0};        // (4816, 3612): odd row
    places[2] = {-3, 2000, 0, 0};        // clamped to (0, 930): (8, 3728)
    places.push_back({100, 100, 3, 0});  // slot 92, no city: (1608, 408)
    return places;
}

PixelBuffer Render(const world_map::SchematicDrawing& drawing, MapScale scale,
                   world_map::PixelRect area) {
    PixelBuffer out;
    drawing.Render(scale, area, out);
    return out;
}

TEST(SchematicDrawing, ShowsTheCitiesAsDotsOnPlainGround) {
    const world_map::SchematicDrawing drawing(Cities());
    ASSERT_EQ(drawing.Size(), (world_map::PixelSize{5240, 3732}));
    const PixelBuffer all = Render(drawing, {}, {0, 0, 5240, 3732});
    // A dot of radius 5 around the point between pixels 167 and 168, 87 and 88.
    EXPECT_EQ(all.At(167, 87), kSchematicCity);
    EXPECT_EQ(all.At(172, 88), kSchematicCity);  // its centre 4.5 px from the dot's
    EXPECT_EQ(all.At(173, 88), kSchematicGround);
    EXPECT_EQ(all.At(163, 88), kSchematicCity);
    EXPECT_EQ(all.At(162, 88), kSchematicGround);
    EXPECT_EQ(all.At(171, 91), kSchematicCity);  // 3.5 by 3.5
    EXPECT_EQ(all.At(172, 92), kSchematicGround);
    EXPECT_EQ(all.At(4816, 3612), kSchematicCity);
    EXPECT_EQ(all.At(8, 3728), kSchematicCity);
    EXPECT_EQ(all.At(5, 3731), kSchematicCity);  // the dot is cut by the map's edge
    EXPECT_EQ(all.At(1608, 408), kSchematicGround);
    EXPECT_EQ(all.At(2000, 2000), kSchematicGround);
}

TEST(SchematicDrawing, DotsScaleWithTheMapButStayVisible) {
    const world_map::SchematicDrawing drawing(Cities());
    // Reduced 8: the centre (21, 11), the radius at least 2.
    const PixelBuffer small = Render(drawing, MapScale::Reduced(8), {0, 0, 655, 467});
    EXPECT_EQ(small.At(20, 10), kSchematicCity);
    EXPECT_EQ(small.At(22, 11), kSchematicCity);
    EXPECT_EQ(small.At(23, 11), kSchematicGround);
    // Enlarged 2, an area away from the corner: the centre (336, 176), radius 10.
    const PixelBuffer large = Render(drawing, MapScale::Enlarged(2), {300, 150, 60, 50});
    EXPECT_EQ(large.At(36 + 9, 26), kSchematicCity);
    EXPECT_EQ(large.At(36 + 10, 26), kSchematicGround);
}

TEST(SchematicDrawing, AShortLocationTableDrawsTheCitiesItHas) {
    const world_map::SchematicDrawing drawing(std::vector<MapPlace>{{10, 20, 0, 0}});
    const PixelBuffer all = Render(drawing, {}, {160, 80, 16, 16});
    EXPECT_EQ(all.At(7, 7), kSchematicCity);
    const world_map::SchematicDrawing none(std::vector<MapPlace>{});
    EXPECT_EQ(Render(none, {}, {160, 80, 16, 16}).At(7, 7), kSchematicGround);
}

}  // namespace
