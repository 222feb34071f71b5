// Entering the game directory at start where the finder looks in the user's home, which only
// a POSIX system keeps in HOME.
#include "tests/ui/game_directory_start_fixture.h"
#include "ui/game_directory_start.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(GameDirectoryStartTest, NamedFolderThatIsNoneIsSaidAndTheFinderGoesOn) {
    fs::create_directories(home.root() / "dosbox");
    fs::create_directory_symlink(game.Root(), home.root() / "dosbox" / "DARKLAND");
    const GameDirectoryStart start = EnterGameDirectory("SAVES-less");
    EXPECT_TRUE(start.found);
    EXPECT_EQ(start.problem, "\"SAVES-less\" is not a Darklands game directory: there is no "
                             "folder of that name.");
    EXPECT_EQ(Current(), fs::canonical(game.Root()));
}

}  // namespace
