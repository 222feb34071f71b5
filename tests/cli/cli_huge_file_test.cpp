// zarvik-cli over a save game far larger than memory: shown and listed like a small one.
#include "tests/cli/run_cli.h"

#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/sparse_file.h"

#include <gtest/gtest.h>

namespace {

TEST(CliHugeFileTest, ASaveGameLargerThanMemoryIsShownAndListed) {
    gamewriter::GameDirectory game;
    game.WriteItemList(gamewriter::ExampleItems());
    const auto save = game.WriteSave("DKSAVE1.SAV", gamewriter::AnnaSave());
    const CliRun small = RunCli({"1"}, game.Root());
    ResizeSparsely(save, std::uintmax_t{64} << 30);
    const CliRun huge = RunCli({"1"}, game.Root());
    EXPECT_EQ(huge.status, 0) << huge.err;
    EXPECT_EQ(huge.out, small.out);
    const CliRun list = RunCli({"--list"}, game.Root());
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, " DKSAVE1.SAV: Anna Ulm 1401/4/2  hour 14\n");
}

}  // namespace
