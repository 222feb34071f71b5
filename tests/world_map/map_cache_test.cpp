// A view's map: decoded once per game directory, its drawing made anew only for other places,
// and the schematic with its reason when the game directory has no map.
#include "core/world_map/map_cache.h"
#include "core/world_map/schematic_drawing.h"
#include "render_fixture.h"
#include "tests/support/game_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace map_test;

class MapCacheTest : public testing::Test {
protected:
    // The game member is declared last but constructed before this body runs, so there is a
    // directory to enter.
    MapCacheTest() { game.Enter(); }

    void WriteMap() {
        gamewriter::TerrainMap map;
        // A single cell of code 8 amid plain ground: no neighbour joins it, hence the
        // CellColour(8, 0) expected of it later.
        map.At(5, 5) = 8;
        gamewriter::WriteMapFiles(game.Root(), map, SheetBytes(0), SheetBytes(1));
    }

    static world_map::Colour PixelAt(const world_map::MapCache& cache, world_map::PixelPoint at) {
        // Renders a 1 x 1 area starting at the wanted point, so the pixel lands at (0, 0) of the
        // buffer.
        const world_map::PixelBuffer pixels = Render(cache.Drawing(), {}, {at.x, at.y, 1, 1});
        return pixels.At(0, 0);
    }

    gamewriter::GameDirectory game;
};

TEST_F(MapCacheTest, WithoutTheMapItDrawsTheSchematicAndSaysWhy) {
    world_map::MapCache cache;
    // A cache is schematic even before its first Open.
    EXPECT_TRUE(cache.IsSchematic());
    cache.Open(game.Root().string());
    EXPECT_TRUE(cache.IsSchematic());
    EXPECT_EQ(cache.SchematicReason(), "The game directory holds no \"DARKLAND.MAP\".");
    cache.SetPlaces(WithPlaces({}));
    EXPECT_EQ(PixelAt(cache, world_map::MarkerCentre(0, 0)), world_map::kSchematicCity);
}

TEST_F(MapCacheTest, DecodesAGameDirectorysMapOnce) {
    WriteMap();
    world_map::MapCache cache;
    cache.Open(game.Root().string());
    ASSERT_FALSE(cache.IsSchematic()) << cache.SchematicReason();
    EXPECT_EQ(PixelAt(cache, TopOfCell(5, 5)), CellColour(8, 0));
    // With the file gone, the next Open can show the map only from what the cache kept.
    fs::remove(game.Root() / "DARKLAND.MAP");
    cache.Open(game.Root().string());
    EXPECT_FALSE(cache.IsSchematic()) << "the same directory again";
    // The added slash names the same directory, but the differing text counts as another one, so
    // the cache reads again and finds no map.
    cache.Open(game.Root().string() + "/");
    EXPECT_TRUE(cache.IsSchematic()) << "another directory";
}

TEST_F(MapCacheTest, TheSamePlacesKeepTheDrawingOtherPlacesChangeIt) {
    WriteMap();
    world_map::MapCache cache;
    cache.Open(game.Root().string());
    auto places = WithPlaces({{10, 10, 3, 0}});
    cache.SetPlaces(places);
    const world_map::MapDrawing* first = &cache.Drawing();
    EXPECT_EQ(PixelAt(cache, TopOfCell(10, 10)), CellColour(28, 1));
    cache.SetPlaces(places);
    // Equal places must leave the drawing at the same address, not merely yield equal pixels.
    EXPECT_EQ(&cache.Drawing(), first);
    // Only the arrival differs now, and that alone must turn the cell at (10, 10) from code 28
    // back to ground.
    places.back().arrival = 0x62;
    cache.SetPlaces(places);
    EXPECT_EQ(PixelAt(cache, TopOfCell(10, 10)), GroundColour());
}

}  // namespace
