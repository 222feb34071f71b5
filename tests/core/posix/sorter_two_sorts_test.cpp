// Two sorts of one game directory at once, each in a process of its own: the first held at each
// point of its run while the second runs as far as it gets, then both let go on in turn. Every
// save stays in SAVES with its bytes; the second sort refuses and changes nothing.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/core/sorter_faults.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

const std::string kSortRunning =
    "Can't sort: another sort of this game directory is running. Try again when it has ended.";

// A sort in a child process that waits at its point `pauseAt` (counted from 0) until told to go
// on, and hands its result and LastError back when it ends.
class SortInChild {
public:
    explicit SortInChild(int pauseAt) {
        int toChild[2];
        int toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0)
            throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ == 0) {
            close(toChild[1]);
            close(toParent[0]);
            RunChild(pauseAt, toChild[0], toParent[1]);
        }
        close(toChild[0]);
        close(toParent[1]);
        goOn_ = toChild[1];
        events_ = toParent[0];
    }
    ~SortInChild() {
        close(goOn_);
        close(events_);
        if (!ended_)
            waitpid(child_, nullptr, 0);
    }
    SortInChild(const SortInChild&) = delete;
    SortInChild& operator=(const SortInChild&) = delete;

    // True when the sort waits at its point; false when it ended before reaching it.
    bool Paused() {
        char event = 0;
        return read(events_, &event, 1) == 1 && event == 'p';
    }
    void GoOn() { (void)!write(goOn_, "g", 1); }

    // Whether it sorted, and its LastError.
    std::pair<bool, std::string> Result() {
        std::string message;
        char byte = 0;
        while (read(events_, &byte, 1) == 1)
            message += byte;
        int status = 0;
        waitpid(child_, &status, 0);
        ended_ = true;
        return {WIFEXITED(status) && WEXITSTATUS(status) == 0, message};
    }

private:
    [[noreturn]] static void RunChild(int pauseAt, int goOn, int events) {
        int point = 0;
        crt::SetCommandFaultForTests([&](const crt::CommandEvent&) {
            if (point++ == pauseAt) {
                char byte = 0;
                (void)!write(events, "p", 1);
                (void)!read(goOn, &byte, 1);
            }
            return false;
        });
        const bool sorted = SortSaveGames();
        (void)!write(events, "e", 1);
        const std::string& message = LastError();
        (void)!write(events, message.data(), sorted ? 0 : message.size());
        _exit(sorted ? 0 : 1);
    }

    pid_t child_ = -1;
    int goOn_ = -1;
    int events_ = -1;
    bool ended_ = false;
};

TEST(SorterTwoSortsTest, ASecondSortRefusesWhateverPointTheFirstHasReached) {
    const int points = PointsOfACleanRun();
    for (int first = 0; first < points; ++first) {
        // The second sort runs up to its point `second`, or to its end if it gets no further.
        for (int second = 0;; ++second) {
            SCOPED_TRACE(testing::Message()
                         << "the first held at point " << first << ", the second at " << second);
            SorterGame game;
            MakeGame(game);
            const FolderImage originals = Family(ImageOf(game.saves()));

            SortInChild one(first);
            ASSERT_TRUE(one.Paused());
            SortInChild other(second);
            const bool otherPaused = other.Paused();
            one.GoOn();
            const auto [oneSorted, oneMessage] = one.Result();
            if (otherPaused)
                other.GoOn();
            const auto [otherSorted, otherMessage] = other.Result();

            EXPECT_EQ(Family(ImageOf(game.saves())), originals);
            EXPECT_TRUE(oneSorted) << oneMessage;
            EXPECT_FALSE(otherSorted);
            EXPECT_EQ(otherMessage, kSortRunning);
            EXPECT_EQ(Family(ImageOf(game.root())), FolderImage{});
            EXPECT_EQ(WithoutSortersOwn(ImageOf(game.root())), ImageOf(game.root()));
            if (!otherPaused || testing::Test::HasFailure())
                break;
        }
    }
}

}  // namespace
