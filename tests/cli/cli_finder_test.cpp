// zarvik-cli outside a game directory and without -C: it finds the game as the window does,
// says where on standard error, and leaves the settings as they were.
#include "tests/cli/cli_finder_fixture.h"

#include "core/game_finder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(CliFinderTest, UsesTheRememberedGameDirectoryAndSaysSo) {
    ASSERT_TRUE(RememberGameDirectory(game.Root().string()));
    const auto settings = fs::last_write_time(home.SettingsFile());
    const CliRun run = RunCli({"--list"}, elsewhere);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("DKSAVE3.SAV: Anna"), std::string::npos);
    EXPECT_EQ(run.err, "zarvik-cli: using the game directory " + game.Root().string() + "\n");
    EXPECT_EQ(fs::last_write_time(home.SettingsFile()), settings);
}

TEST_F(CliFinderTest, SaysNothingInAGameDirectoryAndDoesNotLookWithDirectoryOption) {
    ASSERT_TRUE(RememberGameDirectory(game.Root().string()));
    const CliRun inside = RunCli({}, game.Root());
    EXPECT_EQ(inside.status, 0);
    EXPECT_EQ(inside.err, "");
    const CliRun named = RunCli({"-C", elsewhere.string()}, game.Root());
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err, "zarvik-cli: Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).\n");
}

TEST_F(CliFinderTest, NothingFoundGivesTheUsualMessage) {
    const CliRun run = RunCli({}, elsewhere);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvik-cli: Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).\n");
}

}  // namespace
