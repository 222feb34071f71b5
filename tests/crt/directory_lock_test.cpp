// The sort's lock: one holder at a time, its file gone with the holder, and a folder where it
// cannot be made said so.
#include "platform/crt/directory_lock.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Each test enters a scratch directory, so the relative path given to Take lands there, and reads
// the outcome from fault(). Inner braces end a lock's life before the folder is looked at again.
// The refused second lock goes before the first, as locals are destroyed in reverse order.
TEST(DirectoryLock, OneHolderAtATimeAndTheFileGoesWithTheHolder) {
    ScratchDirectory dir;
    dir.Enter();
    {
        const crt::DirectoryLock first = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
        EXPECT_EQ(first.fault(), crt::FileFault::None);
        EXPECT_TRUE(fs::exists(dir.Root() / "ZARVIK.LCK"));
        // Refused within the same process too, so a holder is a lock object and not a process.
        const crt::DirectoryLock second = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
        EXPECT_EQ(second.fault(), crt::FileFault::InUse);
    }
    EXPECT_FALSE(fs::exists(dir.Root() / "ZARVIK.LCK"));
    const crt::DirectoryLock again = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
    EXPECT_EQ(again.fault(), crt::FileFault::None);
}

TEST(DirectoryLock, ALockFileLeftBehindIsTakenAndGoesToo) {
    ScratchDirectory dir;
    dir.Enter();
    // A file nobody holds: its mere existence must not refuse the lock.
    dir.Write("ZARVIK.LCK", "");
    {
        const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
        EXPECT_EQ(lock.fault(), crt::FileFault::None);
    }
    EXPECT_FALSE(fs::exists(dir.Root() / "ZARVIK.LCK"));
}

TEST(DirectoryLock, AFolderOfItsNameIsSaidToTakeTheName) {
    ScratchDirectory dir;
    dir.Enter();
    fs::create_directory(dir.Root() / "ZARVIK.LCK");
    const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
    EXPECT_EQ(lock.fault(), crt::FileFault::NameTaken);
    // Take must leave the folder standing when it refuses.
    EXPECT_TRUE(fs::is_directory(dir.Root() / "ZARVIK.LCK"));
}

TEST(DirectoryLock, AMissingFolderHasNoLock) {
    ScratchDirectory dir;
    dir.Enter();
    // The parent folder is absent, which is told apart from a name already taken.
    const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\MISSING\\ZARVIK.LCK");
    EXPECT_EQ(lock.fault(), crt::FileFault::Missing);
}

}  // namespace
