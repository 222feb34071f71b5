// zarvik-cli over game directories that hold what a game never writes: links that lead out of
// the directory and pipes. Each is refused with the reader's message; nothing outside is
// printed and nothing waits.
#include "tests/cli/run_cli.h"

#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

class CliStrangeFilesTest : public testing::Test {
protected:
    CliStrangeFilesTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        outside.Write("secret", std::string(400, 'S'));
    }

    CliRun Run(const std::vector<std::string>& args) { return RunCli(args, game.Root()); }

    ScratchDirectory outside;
    gamewriter::GameDirectory game;
};

TEST_F(CliStrangeFilesTest, ALinkNamedLikeASaveIsNeitherFoundNorOpened) {
    fs::create_symlink(outside.Root() / "secret", game.Saves() / "DKSAVE1.SAV");
    const CliRun bySuffix = Run({"1"});
    EXPECT_EQ(bySuffix.status, 1);
    EXPECT_EQ(bySuffix.out, "");
    EXPECT_EQ(bySuffix.err, "zarvik-cli: Couldn't open \".\\SAVES\\DKSAVE1.SAV\".\n");
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--list"}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zarvik-cli: Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).\n");
    }
}

TEST_F(CliStrangeFilesTest, ALinkedItemListIsNotRead) {
    game.WriteSave("DKSAVE1.SAV", gamewriter::AnnaSave());
    fs::remove(game.Root() / "darkland.lst");
    fs::create_symlink(outside.Root() / "secret", game.Root() / "darkland.lst");
    const CliRun run = Run({"1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zarvik-cli: Couldn't open \"darkland.lst\".\n");
}

// A pipe opened for reading waits for a writer: zarvik-cli must refuse it without waiting.
TEST_F(CliStrangeFilesTest, APipeNamedLikeASaveOrTheItemListIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo((game.Saves() / "DKSAVE7.SAV").c_str(), 0600), 0);
    const CliRun save = Run({"7"});
    EXPECT_EQ(save.status, 1);
    EXPECT_EQ(save.err, "zarvik-cli: Couldn't open \".\\SAVES\\DKSAVE7.SAV\".\n");

    game.WriteSave("DKSAVE1.SAV", gamewriter::AnnaSave());
    fs::remove(game.Root() / "darkland.lst");
    ASSERT_EQ(mkfifo((game.Root() / "darkland.lst").c_str(), 0600), 0);
    const CliRun items = Run({});
    EXPECT_EQ(items.status, 1);
    EXPECT_EQ(items.err, "zarvik-cli: Couldn't open \"darkland.lst\".\n");
}

}  // namespace
