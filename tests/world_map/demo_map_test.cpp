// The demo game's world map: whole, the sea where the coast puts it, and a city cell under
// each of its 92 cities.
#include "core/world_map/join_groups.h"
#include "core/world_map/world_map.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DemoMap, IsWholeWithACityCellForEachCity) {
    gamewriter::GameDirectory game;
    game.Enter();
    gamewriter::WriteDemoGame(game.Root());
    const world_map::WorldMap map = world_map::LoadWorldMap();
    ASSERT_FALSE(map.IsSchematic()) << map.schematicReason;
    const world_map::TerrainGrid& grid = map.game->grid;
    EXPECT_EQ(std::count(grid.codes.begin(), grid.codes.end(), world_map::kCity), 92);
    EXPECT_EQ(grid.At(0, 0), 1) << "the North Sea";
    const std::uint8_t alps = grid.At(326, 930);
    EXPECT_TRUE(alps == 22 || alps == 23) << "the Alps, not " << int{alps};
}

}  // namespace
