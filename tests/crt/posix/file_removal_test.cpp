// Deleting on POSIX: what the check finds beforehand, the file's and the folder's flags and the
// folder's permissions; and a save the game renames into the name during the delete.
#include "platform/crt/file_identity.h"
#include "platform/crt/file_removal.h"
#include "tests/support/posix/file_flags.h"
#include "tests/support/posix/unprivileged_user.h"
#include "tests/support/scratch_directory.h"

#include <linux/fs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(FileRemoval, FlagsOfTheFileOrItsFolderProtectIt) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to set flags";
    for (const bool onFolder : {false, true}) {
        for (const int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
            SCOPED_TRACE(testing::Message() << (onFolder ? "folder " : "file ") << flag);
            ScratchDirectory dir;
            dir.Enter();
            const fs::path save = dir.Write("SAVES/DKSAVE1.SAV", "one");
            EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\DKSAVE1.SAV"), crt::FileFault::None);
            const fs::path flagged = onFolder ? save.parent_path() : save;
            ASSERT_TRUE(SetFileFlags(flagged, flag));
            EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\DKSAVE1.SAV"), crt::FileFault::Protected);
            SetFileFlags(flagged, 0);
        }
    }
}

TEST(FileRemoval, TheFolderMustLetTheUserDeleteAndWrite) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand files to an ordinary user";
    ScratchDirectory dir;
    dir.Enter();
    fs::permissions(dir.Root(), fs::perms::all);
    const fs::path own = dir.Write("SAVES/OWN.SAV", "the user's");
    dir.Write("SAVES/ROOTS.SAV", "root's");
    ASSERT_EQ(chown(own.c_str(), UnprivilegedUser::kUser, UnprivilegedUser::kUser), 0);
    // Written by all, but with the sticky bit: each deletes only what is their own.
    fs::permissions(dir.Root() / "SAVES", fs::perms::all | fs::perms::sticky_bit);
    {
        const UnprivilegedUser user;
        EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\OWN.SAV"), crt::FileFault::None);
        EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\ROOTS.SAV"), crt::FileFault::NoPermission);
    }
    fs::permissions(dir.Root() / "SAVES", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    {
        const UnprivilegedUser user;
        EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\OWN.SAV"), crt::FileFault::NoPermission);
    }
}

std::string Held(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The game putting a new save under the name, written aside and renamed into place, at any
// moment of the delete of the save recorded there: the new save stays, whatever the moment.
TEST(FileRemoval, ASaveRenamedIntoTheNameMeanwhileStays) {
    ScratchDirectory dir;
    dir.Enter();
    constexpr int kRounds = 3000;
    int deleted = 0;
    for (int round = 0; round < kRounds; ++round) {
        dir.Write("DKSAVE1.SAV", "recorded");
        const auto recorded = crt::IdentifyFile("DKSAVE1.SAV");
        ASSERT_TRUE(recorded);
        dir.Write("GAME.TMP", "new");
        std::atomic<bool> ready = false;
        std::atomic<bool> go = false;
        std::thread game([&] {
            ready = true;
            while (!go) {
            }
            // From before the check to after the delete, a little later each round.
            for (int spin = 0; spin < round % 200 * 100; ++spin)
                std::atomic_signal_fence(std::memory_order_seq_cst);
            fs::rename(dir.Root() / "GAME.TMP", dir.Root() / "DKSAVE1.SAV");
        });
        while (!ready) {
        }
        go = true;
        deleted += crt::RemoveIfUnchanged("DKSAVE1.SAV", *recorded) == crt::FileFault::None;
        game.join();
        ASSERT_EQ(Held(dir.Root() / "DKSAVE1.SAV"), "new") << "round " << round;
    }
    EXPECT_GT(deleted, 0);  // the rounds reached the delete itself
}

}  // namespace
