// zarvik-cli finding its game at a known place below the home directory, here through a link;
// on Windows the home is the user's profile, which no test can replace.
#include "tests/cli/cli_finder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(CliFinderTest, UsesAKnownPlaceWithoutRememberingIt) {
    fs::create_directories(home.root() / "dosbox");
    fs::create_directory_symlink(game.Root(), home.root() / "dosbox" / "DARKLAND");
    const CliRun run = RunCli({}, elsewhere);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, AnnaTitle().size()), AnnaTitle());
    EXPECT_EQ(run.err, "zarvik-cli: using the game directory " +
                           (home.root() / "dosbox" / "DARKLAND").string() + "\n");
    EXPECT_FALSE(fs::exists(home.root() / ".config"));
}

}  // namespace
