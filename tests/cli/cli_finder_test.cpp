// zarvik-cli outside a game directory and without -C: it finds the game as the window does,
// says where on standard error, and leaves the settings as they were.
#include "tests/cli/run_cli.h"

#include "core/game_finder.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class CliFinderTest : public testing::Test {
protected:
    CliFinderTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
        fs::create_directories(elsewhere);
    }

    std::string AnnaTitle() const { return gamewriter::AnnaQuestList().front() + "\n"; }

    gamewriter::GameDirectory game;
    TemporaryHome home;
    const fs::path elsewhere = home.root() / "elsewhere";
};

TEST_F(CliFinderTest, UsesTheRememberedGameDirectoryAndSaysSo) {
    ASSERT_TRUE(RememberGameDirectory(game.Root().string()));
    const auto settings = fs::last_write_time(home.root() / ".config" / "zarvik" / "settings");
    const CliRun run = RunCli({"--list"}, elsewhere);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("DKSAVE3.SAV: Anna"), std::string::npos);
    EXPECT_EQ(run.err, "zarvik-cli: using the game directory " + game.Root().string() + "\n");
    EXPECT_EQ(fs::last_write_time(home.root() / ".config" / "zarvik" / "settings"), settings);
}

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
