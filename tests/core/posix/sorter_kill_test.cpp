// The process killed at each point of a sort: no save game may be lost or damaged. Killing
// needs a process of its own for each run, made by fork.
#include "core/sorter.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/core/sorter_faults.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(SorterFaultTest, KillingTheProcessAtAnyPointLosesNothing) {
    const int points = PointsOfACleanRun();
    for (int target = 0; target <= points; ++target) {
        SCOPED_TRACE(testing::Message() << "killed at point " << target);
        SorterGame game;
        MakeGame(game);
        const FolderImage originals = Family(ImageOf(game.saves()));

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PointCounter counter(target);
            crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
                if (counter.Reached(e))
                    kill(getpid(), SIGKILL);
                return false;
            });
            _exit(SortSaveGames() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (target < points)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        ExpectEverySaveRecoverable(originals, game);
        ExpectNoSaveDamaged(originals, game);
        ExpectNextRunIsSafe(originals, game);
    }
}

}  // namespace
