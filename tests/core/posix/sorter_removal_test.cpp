// A save the sort could copy but not delete, or not write again, stranded the saves before it:
// now the sort refuses before the first copy, naming the save (see sorter_obstacle.h).
#include "tests/core/sorter_obstacle.h"
#include "tests/support/posix/file_flags.h"
#include "tests/support/posix/unprivileged_user.h"

#include <linux/fs.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace core;

namespace {

namespace fs = std::filesystem;

const std::string kProtected = "it is protected against changes (immutable or append-only)";

std::shared_ptr<void> FlaggedAs(const fs::path& save, int flags) {
    auto flagged = std::make_shared<Flagged>(save, flags);
    return flagged->set() ? flagged : nullptr;
}

// The game directory open to an ordinary player, SAVES with the sticky bit, and every save but
// one the player's own.
void HandToAPlayerButOne(const SorterGame& game, const fs::path& save) {
    fs::permissions(game.root(), fs::perms::all);
    fs::permissions(game.saves(), fs::perms::all | fs::perms::sticky_bit);
    for (const fs::directory_entry& entry : fs::directory_iterator(game.saves())) {
        if (entry.path() != save) {
            ASSERT_EQ(chown(entry.path().c_str(), UnprivilegedUser::kUser, UnprivilegedUser::kUser),
                      0);
        }
    }
}

// ...and the process acts as that player from then on.
std::shared_ptr<void> AsThePlayer(const SorterGame&, const fs::path&) {
    return std::make_shared<UnprivilegedUser>();
}

TEST(SorterRemovalTest, ASaveThatCannotBeDeletedIsNamedBeforeAnythingIsCopied) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to set the flags and owners of files";
    ExpectEveryObstacleRefusedByName({
        {"immutable", kProtected,
         [](const SorterGame&, const fs::path& save) { return FlaggedAs(save, FS_IMMUTABLE_FL); }},
        {"append-only", kProtected,
         [](const SorterGame&, const fs::path& save) { return FlaggedAs(save, FS_APPEND_FL); }},
        {"another's file in a folder with the sticky bit", "permission denied",
         [](const SorterGame& game, const fs::path& save) {
             HandToAPlayerButOne(game, save);
             return AsThePlayer(game, save);
         }},
    });
}

// Flags would change the file's identity, which the sort finds first; the player's turn leaves
// every save as it was recorded.
TEST(SorterRemovalTest, ADeleteThatFailsHalfWayPutsEverySaveBack) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the game directory to an ordinary player";
    ExpectEveryObstacleMetMidwayPutBack({
        {"another's file in a folder with the sticky bit, the sort going on as the player",
         "permission denied", HandToAPlayerButOne, AsThePlayer},
    });
}

TEST(SorterRemovalTest, ASaveFolderThePlayerCannotWriteIsRefusedBeforeAnyCopy) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the game directory to an ordinary player";
    SorterGame game;
    game.Save("DKSAVE1.SAV", "one", LocalTime(2024, 3, 1, 10, 0));
    fs::permissions(game.root(), fs::perms::all);
    fs::permissions(game.saves(), fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    const FolderImage saves = ImageOf(game.saves());
    {
        const UnprivilegedUser player;
        EXPECT_FALSE(SortSaveGames());
    }
    EXPECT_EQ(LastError(),
              "Can't sort: .\\SAVES\\DKSAVE1.SAV cannot be deleted and written again: permission "
              "denied.");
    EXPECT_EQ(ImageOf(game.saves()), saves);
    EXPECT_EQ(ImageOf(game.root()), FolderImage{});
}

}  // namespace
