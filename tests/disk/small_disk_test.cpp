// The sorter on a disk too small for its copies: a tmpfs of 1 MiB, whose files take whole pages.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/free_space.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/core/sorter_game.h"
#include "tests/disk/mounted_disk.h"
#include "tests/support/sparse_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace core;

namespace {

namespace fs = std::filesystem;

// 70 saves of one byte more than a page: 286 790 bytes, but 573 440 in whole pages, more than
// the 1 MiB disk has left beside them.
constexpr int kSaves = 70;
constexpr std::size_t kSaveSize = 4097;

FolderImage MakeGame(const fs::path& root) {
    fs::create_directory(root / "SAVES");
    for (int slot = 0; slot < kSaves; ++slot) {
        const fs::path path = root / "SAVES" / ("DKSAVE" + std::to_string(slot) + ".SAV");
        std::ofstream(path, std::ios::binary) << std::string(kSaveSize, static_cast<char>(slot));
    }
    return ImageOf(root / "SAVES");
}

// The sort runs in the disk's root and leaves it as the current directory meanwhile only.
bool SortIn(const fs::path& root) {
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    const bool sorted = SortSaveGames();
    fs::current_path(previous);
    return sorted;
}

TEST(SmallDiskTest, TheSpaceCheckCountsWholeBlocksAndRefusesBeforeAnyCopy) {
    const std::unique_ptr<MountedDisk> disk = MountedDisk::Tmpfs("1m");
    if (!disk)
        GTEST_SKIP() << "needs root to mount a tmpfs";
    const FolderImage saves = MakeGame(disk->root());
    EXPECT_FALSE(SortIn(disk->root()));
    EXPECT_EQ(LastError(), "Not enough disk space to sort.\n(575488 bytes are needed)");
    EXPECT_EQ(ImageOf(disk->root() / "SAVES"), saves);
    EXPECT_EQ(ImageOf(disk->root()), FolderImage{});
}

TEST(SmallDiskTest, ACopyOutThatRunsOutOfSpaceLeavesNoDuplicateBehind) {
    const std::unique_ptr<MountedDisk> disk = MountedDisk::Tmpfs("1m");
    if (!disk)
        GTEST_SKIP() << "needs root to mount a tmpfs";
    const FolderImage saves = MakeGame(disk->root());
    // A free-space figure that promises too much, as some file systems give.
    crt::SetFreeSpaceForTests([] { return crt::FreeSpace{1u << 20, 1, 4096}; });
    EXPECT_FALSE(SortIn(disk->root()));
    crt::SetFreeSpaceForTests(nullptr);
    // The file that found the disk full is named; nothing was deleted.
    EXPECT_THAT(LastError(),
                testing::MatchesRegex("Can't sort: \\.\\\\SAVES\\\\DKSAVE[0-9]+\\.SAV "
                                      "could not be copied to \\.\\\\DKSAVE[0-9]+\\.SAV: "
                                      "the disk is full\\.\n"
                                      "Every save game is still in \\.\\\\SAVES\\\\\\."));
    EXPECT_EQ(ImageOf(disk->root() / "SAVES"), saves);
    EXPECT_EQ(ImageOf(disk->root()), FolderImage{});  // no copy, no temporary

    // So the next sort is not blocked by copies: only the true free space stops it.
    EXPECT_FALSE(SortIn(disk->root()));
    EXPECT_EQ(LastError().substr(0, 30), "Not enough disk space to sort.");
}

// A sparse save far larger than 32 bits count takes no space where it stands, but its copy would
// take all of it: the check counts it whole and refuses before any copy fills the disk.
TEST(SmallDiskTest, ASaveOfSixtyFourGigabytesIsCountedWhole) {
    const std::unique_ptr<MountedDisk> disk = MountedDisk::Tmpfs("1m");
    if (!disk)
        GTEST_SKIP() << "needs root to mount a tmpfs";
    fs::create_directory(disk->root() / "SAVES");
    std::ofstream(disk->root() / "SAVES" / "DKSAVE1.SAV", std::ios::binary) << "the header";
    const fs::path save = disk->root() / "SAVES" / "DKSAVE1.SAV";
    ResizeSparsely(save, std::uintmax_t{64} << 30);
    const auto written = WriteTimeOf(save);  // its bytes are too many to take a picture of
    // Five gigabytes free: more than 32 bits hold, far less than the copy takes.
    crt::SetFreeSpaceForTests([] { return crt::FreeSpace{1310720, 1, 4096}; });
    CommandLog log;
    EXPECT_FALSE(SortIn(disk->root()));
    crt::SetFreeSpaceForTests(nullptr);
    EXPECT_EQ(LastError(), "Not enough disk space to sort.\n(68719478784 bytes are needed)");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(EntriesOf(disk->root() / "SAVES"), std::set<std::string>{"DKSAVE1.SAV"});
    EXPECT_EQ(fs::file_size(save), std::uintmax_t{64} << 30);
    EXPECT_EQ(WriteTimeOf(save), written);
    EXPECT_EQ(EntriesOf(disk->root()), std::set<std::string>{"SAVES"});
}

}  // namespace
