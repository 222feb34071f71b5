// The sort's lock where a link stands under its name, to a file or to nothing: the lock is not
// taken through it, and the refusal says the name is taken.
#include "platform/crt/directory_lock.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DirectoryLockLink, ALinkOfItsNameIsSaidToTakeTheName) {
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "to nothing" : "to a file");
        ScratchDirectory dir;
        dir.Enter();
        if (!dangling)
            dir.Write("TARGET", "the player's");
        fs::create_symlink("TARGET", dir.Root() / "ZARVIK.LCK");
        {
            const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
            EXPECT_EQ(lock.fault(), crt::FileFault::NameTaken);
        }
        EXPECT_TRUE(fs::is_symlink(dir.Root() / "ZARVIK.LCK"));
        EXPECT_EQ(fs::exists(dir.Root() / "TARGET"), !dangling);
    }
}

}  // namespace
