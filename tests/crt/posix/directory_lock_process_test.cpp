// The sort's lock against another process, on the scratch folder's disk and on FAT through FUSE:
// held against this one while the other lives, let go when it is killed.
#include "platform/crt/directory_lock.h"
#include "tests/support/posix/fat_disk.h"
#include "tests/support/scratch_directory.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// In `folder`: a child process takes the lock and waits to be killed.
void ExpectAKilledHolderLetsGo(const fs::path& folder) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
        (void)!write(held[1], lock.fault() == crt::FileFault::None ? "h" : "x", 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(held[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'h');
    EXPECT_EQ(crt::DirectoryLock::Take(".\\ZARVIK.LCK").fault(), crt::FileFault::InUse);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    {
        const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
        EXPECT_EQ(lock.fault(), crt::FileFault::None);
    }
    EXPECT_FALSE(fs::exists(folder / "ZARVIK.LCK"));
    close(held[0]);
    close(held[1]);
    fs::current_path(previous);
}

TEST(DirectoryLockProcess, AnotherProcessHoldsItUntilItIsKilled) {
    const ScratchDirectory dir;
    ExpectAKilledHolderLetsGo(dir.Root());
}

TEST(DirectoryLockProcess, OnFatThroughFuseToo) {
    FatDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "needs /dev/fuse, mkfs.fat and fusefat";
    ExpectAKilledHolderLetsGo(disk.root());
    disk.Unmount();
    EXPECT_TRUE(disk.Clean());
}

}  // namespace
