// A map file that is a symbolic link counts as missing, as every game file does: nothing
// outside the game directory is read for the map.
#include "core/world_map/world_map.h"
#include "tests/support/game_directory.h"
#include "tests/world_map/test_sheets.h"
#include "tools/gamewriter/map_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(MapLink, AMapFileThatIsALinkCountsAsMissing) {
    gamewriter::GameDirectory elsewhere;
    gamewriter::WriteMapFiles(elsewhere.Root(), {}, map_test::SheetBytes(0),
                              map_test::SheetBytes(1));
    gamewriter::GameDirectory game;
    game.Enter();
    fs::create_symlink(elsewhere.Root() / "DARKLAND.MAP", game.Root() / "DARKLAND.MAP");
    fs::create_directory_symlink(elsewhere.Root() / "PICS", game.Root() / "PICS");
    EXPECT_EQ(world_map::LoadWorldMap().schematicReason,
              "The game directory holds no \"DARKLAND.MAP\".");
    fs::remove(game.Root() / "DARKLAND.MAP");
    fs::copy_file(elsewhere.Root() / "DARKLAND.MAP", game.Root() / "DARKLAND.MAP");
    EXPECT_EQ(world_map::LoadWorldMap().schematicReason,
              "The game directory holds no \"PICS\\MAPICONS.PIC\".");
}

}  // namespace
