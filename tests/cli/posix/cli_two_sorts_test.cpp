// Two zarvik-cli --sort started together on one game directory, a few milliseconds apart: every
// save stays in SAVES with its bytes and time, and a sort that meets the other one running
// refuses at once.
#include "tests/cli/posix/started_cli.h"
#include "tests/support/folder_image.h"
#include "tests/support/player_saves.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kSorted = "Save games sorted.\n";
const std::string kRefused = "zarvik-cli: Can't sort: another sort of this game directory is "
                             "running. Try again when it has ended.\n";

struct Together {
    int saves;
    int apartMs;
};

TEST(CliTwoSortsTest, EverySaveStaysAndASortThatMeetsTheOtherRefuses) {
    const Together cases[] = {{30, 0},  {30, 10},  {30, 40}, {100, 0},
                              {100, 5}, {100, 20}, {100, 40}};
    int refused = 0;
    for (const Together& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saves << " saves, " << c.apartMs << " ms apart");
        ScratchDirectory game;
        WritePlayerSaves(game.Root() / "SAVES", c.saves);
        const FolderImage originals = ImageOf(game.Root() / "SAVES");

        const std::vector<std::string> sort = {"-C", game.Root().string(), "--sort"};
        const ChildProgram first = StartCli(sort, game.Root());
        std::this_thread::sleep_for(std::chrono::milliseconds(c.apartMs));
        const ChildProgram second = StartCli(sort, game.Root());
        const CliRun runs[] = {FinishCli(first), FinishCli(second)};

        EXPECT_EQ(ImageOf(game.Root() / "SAVES"), originals);
        EXPECT_EQ(ImageOf(game.Root()), FolderImage{});
        int sorted = 0;
        for (const CliRun& run : runs) {
            if (run.status == 0) {
                EXPECT_EQ(run.out, kSorted);
                ++sorted;
            } else {
                EXPECT_EQ(run.status, 1);
                EXPECT_EQ(run.err, kRefused);
                ++refused;
            }
        }
        EXPECT_GE(sorted, 1);
    }
    // The sorts of a hundred saves last far longer than 40 ms: some must have met.
    EXPECT_GT(refused, 0);
}

}  // namespace
