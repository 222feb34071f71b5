// Real power cuts on a loop-mounted ext4 disk: its shutdown ioctl without flushing the journal,
// during a sort and after one, then the disk mounted again as the next start finds it.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/command_interpreter.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/core/sorter_game.h"
#include "tests/disk/mounted_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

using namespace core;

namespace {

namespace fs = std::filesystem;

// Longer than the journal's commit interval: what was left unsynced has its names committed
// by then, but not its bytes.
constexpr auto kJournalCommitted = std::chrono::milliseconds(2500);

void WriteSave(const fs::path& path, const std::string& bytes, std::time_t when) {
    std::ofstream(path, std::ios::binary) << bytes;
    const timespec times[2] = {{when, 0}, {when, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

FolderImage MakeGame(const fs::path& root) {
    fs::create_directory(root / "SAVES");
    for (int slot = 0; slot < 7; ++slot)
        WriteSave(root / "SAVES" / ("DKSAVE" + std::to_string(slot) + ".SAV"),
                  std::string(20000 + 1000 * slot, static_cast<char>('a' + slot)),
                  LocalTime(2024, 3, 1 + (slot * 3) % 7, 10, 0));
    sync();  // the saves the game wrote long ago are on the disk
    return ImageOf(root / "SAVES");
}

// Runs the sort in the disk's root, cutting the power when `cut` says so at a command's start
// or, where it never does, after the sort.
bool SortThenCutPower(MountedDisk& disk, const std::string& cutAtLine) {
    const fs::path previous = fs::current_path();
    fs::current_path(disk.root());
    bool cut = false;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        if (cut || event.point != crt::CommandPoint::Line || event.line != cutAtLine)
            return cut;
        std::this_thread::sleep_for(kJournalCommitted);
        cut = disk.CutPower();
        return true;
    });
    const bool sorted = SortSaveGames();
    crt::SetCommandFaultForTests(nullptr);
    if (!cut) {
        std::this_thread::sleep_for(kJournalCommitted);
        cut = disk.CutPower();
    }
    fs::current_path(previous);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(disk.Remount());
    return sorted;
}

TEST(Ext4PowerCutTest, AfterASortEverySaveIsBackWhole) {
    const std::unique_ptr<MountedDisk> disk = MountedDisk::Ext4();
    if (!disk)
        GTEST_SKIP() << "needs root and a loop device to mount an ext4 image";
    const FolderImage originals = MakeGame(disk->root());
    EXPECT_TRUE(SortThenCutPower(*disk, "")) << LastError();
    EXPECT_EQ(ImageOf(disk->root() / "SAVES"), originals);
}

TEST(Ext4PowerCutTest, InTheMiddleOfTheCopyBackEverySaveIsWholeWhereverItsNameStands) {
    const std::unique_ptr<MountedDisk> disk = MountedDisk::Ext4();
    if (!disk)
        GTEST_SKIP() << "needs root and a loop device to mount an ext4 image";
    const FolderImage originals = MakeGame(disk->root());
    // The third newest: the two before it are back in SAVES, the originals all deleted.
    const std::string thirdCopyBack = "COPY .\\DKSAVE6.SAV .\\SAVES\\DKSAVE6.SAV > NUL";
    EXPECT_FALSE(SortThenCutPower(*disk, thirdCopyBack));
    FolderImage copiedBack = originals;
    std::erase_if(copiedBack, [](const auto& save) {
        return save.first != "DKSAVE2.SAV" && save.first != "DKSAVE4.SAV";
    });
    EXPECT_EQ(ImageOf(disk->root() / "SAVES"), copiedBack);
    // The sort's lock file stays too, until the next sort takes it.
    FolderImage scratch = ImageOf(disk->root());
    scratch.erase("ZARVIK.LCK");
    EXPECT_EQ(scratch, originals);
}

// A power cut at any moment after "Save games sorted." brings back no copy of the game
// directory, which would stop the next sort, and loses nothing.
TEST(Ext4PowerCutTest, APowerCutAfterTheSortBringsBackNoCopy) {
    for (const int after : {0, 500, 1500, 3000, 6000}) {
        SCOPED_TRACE(testing::Message() << "cut " << after << " ms after the sort");
        const std::unique_ptr<MountedDisk> disk = MountedDisk::Ext4();
        if (!disk)
            GTEST_SKIP() << "needs root and a loop device to mount an ext4 image";
        const FolderImage originals = MakeGame(disk->root());
        const fs::path previous = fs::current_path();
        fs::current_path(disk->root());
        EXPECT_TRUE(SortSaveGames()) << LastError();
        fs::current_path(previous);
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        EXPECT_TRUE(disk->CutPower());
        EXPECT_TRUE(disk->Remount());
        EXPECT_EQ(ImageOf(disk->root() / "SAVES"), originals);
        // The sort's lock file may come back: the next sort takes it.
        FolderImage scratch = ImageOf(disk->root());
        scratch.erase("ZARVIK.LCK");
        EXPECT_EQ(scratch, FolderImage{});
    }
}

}  // namespace
