// zarvik-cli outside a game directory and without -C: it finds the game as the window does,
// says where on standard error, and leaves the settings as they were.
#include "tests/cli/cli_finder_fixture.h"

#include "core/game_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace core;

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

// Found nowhere, it says so, where it looked and how to name one, for every command but those
// that need no game.
TEST_F(CliFinderTest, NothingFoundSaysWhereItLookedAndHowToNameOne) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"3"}, {"--list"}, {"--sort"}}) {
        const CliRun run = RunCli(args, elsewhere);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, testing::StartsWith("zarvik-cli: No game directory found (a folder "
                                                 "that holds darkland.lst and SAVES).\n"
                                                 "Looked in the current directory "));
        EXPECT_THAT(run.err, testing::HasSubstr("elsewhere and in the places where players keep "
                                                "the game, which the README lists.\n"));
        EXPECT_THAT(run.err, testing::EndsWith("\nName one with -C DIR (or --directory DIR).\n"));
    }
    EXPECT_EQ(RunCli({"--version"}, elsewhere).status, 0);

    ASSERT_TRUE(RememberGameDirectory(game.Root().string()));
    fs::remove(game.Root() / "darkland.lst");
    EXPECT_THAT(RunCli({}, elsewhere).err,
                testing::HasSubstr("elsewhere, in the game directory used last, " +
                                   game.Root().string() + ", and in the places"));
}

// The map's file is where the command line names it, not in the game directory found.
TEST_F(CliFinderTest, TheMapOfAFoundGameGoesWhereItWasCalledFor) {
    ASSERT_TRUE(RememberGameDirectory(game.Root().string()));
    const CliRun run = RunCli({"--map", "quests.svg"}, elsewhere);
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.err, testing::StartsWith("zarvik-cli: using the game directory " +
                                             game.Root().string() + "\n"));
    EXPECT_TRUE(fs::exists(elsewhere / "quests.svg"));
    EXPECT_FALSE(fs::exists(game.Root() / "quests.svg"));
}

// A folder of the game's that lacks darkland.lst or SAVES is still the one the user meant: its
// save games are listed, or its lack of them said as ever.
TEST_F(CliFinderTest, AFolderWithOneOfTheTwoIsReadAsItIs) {
    fs::remove(game.Root() / "darkland.lst");
    const CliRun list = RunCli({"--list"}, game.Root());
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.err, "");
    EXPECT_EQ(list.out, " DKSAVE3.SAV: Anna Ulm 1401/4/2  hour 14\n");

    game.WriteItemList(gamewriter::ExampleItems());
    fs::remove_all(game.Saves());
    const CliRun none = RunCli({}, game.Root());
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "zarvik-cli: Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).\n");
}

}  // namespace
