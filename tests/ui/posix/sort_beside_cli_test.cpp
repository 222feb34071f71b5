// The window's Sort and zarvik-cli --sort on one game directory at once: the one that meets the
// other running refuses at once, changing nothing, and every save stays with its bytes.
#include "core/last_error.h"
#include "platform/crt/command_interpreter.h"
#include "platform/crt/testing/stand_ins.h"
#include "platform/owl/messages.h"
#include "res/resource_ids.h"
#include "tests/support/folder_image.h"
#include "tests/support/player_saves.h"
#include "tests/support/posix/child_program.h"
#include "tests/ui/program_fixture.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kRunning =
    "Can't sort: another sort of this game directory is running. Try again when it has ended.";

class SortBesideCliTest : public ProgramTest {
protected:
    // Saves the window never shows (.GMV), so that only the sort meets them.
    void AddSaves(int count) { WritePlayerSaves(game.Saves(), count, ".GMV"); }

    ChildProgram StartCliSort() {
        return StartChildProgram(std::getenv("ZARVIK_CLI"), {"--sort"}, game.Root());
    }

    // The box the window's Sort ended with, after its question.
    std::string SortInTheWindow() {
        const std::size_t shown = boxes.Boxes().size();
        View().SendMessage(owl::WmCommand, CM_SORT, 0);
        app.RunUntilIdle();
        EXPECT_EQ(boxes.Boxes().size(), shown + 2);
        return boxes.Boxes().back().Text;
    }
};

// zarvik-cli started at each step of the window's sort, run to its end while the window's sort
// waits there.
TEST_F(SortBesideCliTest, ACliSortStartedWhileTheWindowSortsRefuses) {
    StartProgram();
    AddSaves(3);
    const FolderImage saves = ImageOf(game.Saves());
    std::vector<ChildRun> runs;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        if (event.point == crt::CommandPoint::Line)
            runs.push_back(FinishChildProgram(StartCliSort()));
        return false;
    });
    const std::string outcome = SortInTheWindow();
    crt::SetCommandFaultForTests(nullptr);
    EXPECT_EQ(outcome, "Save games sorted.");
    EXPECT_EQ(runs.size(), 7u);  // the copy-out, the delete, 4 copies back, the clean-up
    for (const ChildRun& run : runs) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zarvik-cli: " + kRunning + "\n");
    }
    EXPECT_EQ(ImageOf(game.Saves()), saves);
    EXPECT_EQ(EntriesOf(game.Root()), (std::set<std::string>{"SAVES", "darkland.lst"}));
}

TEST_F(SortBesideCliTest, TheWindowSortingJustAfterTheCliKeepsEverySave) {
    StartProgram();
    AddSaves(100);
    const FolderImage saves = ImageOf(game.Saves());
    int refused = 0;
    for (const int apartMs : {0, 10, 40}) {
        SCOPED_TRACE(testing::Message() << apartMs << " ms apart");
        const ChildProgram cli = StartCliSort();
        std::this_thread::sleep_for(std::chrono::milliseconds(apartMs));
        const std::string outcome = SortInTheWindow();
        const ChildRun run = FinishChildProgram(cli);
        EXPECT_EQ(ImageOf(game.Saves()), saves);
        EXPECT_EQ(EntriesOf(game.Root()), (std::set<std::string>{"SAVES", "darkland.lst"}));
        EXPECT_TRUE(outcome == "Save games sorted." || run.status == 0) << outcome;
        if (outcome != "Save games sorted.") {
            EXPECT_EQ(outcome, kRunning);
            ++refused;
        }
        if (run.status != 0) {
            EXPECT_EQ(run.err, "zarvik-cli: " + kRunning + "\n");
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
