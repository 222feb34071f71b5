// zarvik-cli --sort on FAT disks, the kind whose directory order the game and DOS list.
#include "tests/cli/run_cli.h"
#include "tests/support/posix/fat_disk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// FAT keeps last-write times in steps of two seconds, in local time.
std::time_t Stamp(int day, int hour) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

struct Save {
    std::string name;
    std::time_t written;
    std::string bytes;
};

void Write(const fs::path& path, const std::string& bytes, std::time_t when) {
    std::ofstream(path, std::ios::binary) << bytes;
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Entries in the order the directory lists them: on FAT, the order of the directory's slots.
std::vector<std::string> Listed(const fs::path& folder) {
    std::vector<std::string> listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        listed.push_back(entry.path().filename().string());
    return listed;
}

// The sort on the disk's root ran well and left every file with its bytes and time, and nothing
// beside SAVES.
void ExpectSortedKeeping(const FatDisk& disk, const std::vector<Save>& created) {
    const CliRun sort = RunCli({"-C", disk.root().string(), "--sort"}, disk.root());
    EXPECT_EQ(sort.status, 0) << sort.err;
    EXPECT_EQ(sort.out, "Save games sorted.\n");
    for (const Save& save : created) {
        struct stat info {};
        ASSERT_EQ(stat((disk.root() / "SAVES" / save.name).c_str(), &info), 0) << save.name;
        EXPECT_EQ(info.st_mtime, save.written) << save.name;
        EXPECT_EQ(BytesOf(disk.root() / "SAVES" / save.name), save.bytes) << save.name;
    }
    EXPECT_EQ(Listed(disk.root()), std::vector<std::string>{"SAVES"});
}

TEST(CliSortOnFatTest, LeavesTheSavesListedNewestFirstWithBytesAndTimesKept) {
    FatDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "needs /dev/fuse, mkfs.fat and fusefat";
    const fs::path saves = disk.root() / "SAVES";
    fs::create_directory(saves);
    // Created in the order of their names, as the game fills its slots.
    const std::vector<Save> created = {
        {"DKSAVE0.GMV", Stamp(4, 8), std::string(5000, 'g')},
        {"DKSAVE1.SAV", Stamp(1, 10), std::string(70000, '1')},
        {"DKSAVE1.TXT", Stamp(9, 9), "not a save file: keeps its place"},
        {"DKSAVE2.SAV", Stamp(2, 9), std::string(3000, '2')},
        {"DKSAVE3.SAV", Stamp(1, 12), "three"},
        {"DKSAVE4.SAV", Stamp(2, 9), std::string(4000, '4')},
    };
    for (const Save& save : created)
        Write(saves / save.name, save.bytes, save.written);

    ExpectSortedKeeping(disk, created);
    // The other file keeps its entry; the saves take the freed entries newest first, equal
    // stamps in the order of their names, the higher one first.
    EXPECT_EQ(Listed(saves),
              (std::vector<std::string>{"DKSAVE0.GMV", "DKSAVE4.SAV", "DKSAVE1.TXT", "DKSAVE2.SAV",
                                        "DKSAVE3.SAV", "DKSAVE1.SAV"}));
}

// Many saves of a player's size on the small disks of the game's time and on FAT32: a copy
// written under a long name beside many others was spoilt by the FAT driver, so every temporary
// has an 8.3 name, and every save's bytes and time come back, listed newest first, on a disk
// that fsck finds clean.
struct Disk {
    const char* size;
    int bits;
};

void PrintTo(const Disk& disk, std::ostream* out) {
    *out << "FAT" << disk.bits << " of " << disk.size;
}

class CliSortOnFatDisk : public testing::TestWithParam<Disk> {};

TEST_P(CliSortOnFatDisk, ManySavesStayWholeListedNewestFirstAndTheDiskClean) {
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const Disk kind = GetParam();
    for (const int count : {20, 60, 200}) {
        SCOPED_TRACE(testing::Message()
                     << count << " saves, FAT" << kind.bits << " of " << kind.size);
        FatDisk disk(kind.size, kind.bits);
        if (!disk.mounted())
            GTEST_SKIP() << "needs /dev/fuse, mkfs.fat and fusefat";
        const fs::path saves = disk.root() / "SAVES";
        fs::create_directory(saves);
        std::vector<Save> created;
        std::uint32_t random = static_cast<std::uint32_t>(count);
        for (int slot = 0; slot < count; ++slot) {
            std::string bytes(24000 + static_cast<std::size_t>(slot) * 131, '\0');
            for (char& byte : bytes)
                byte = static_cast<char>((random = random * 1664525u + 1013904223u) >> 24);
            // Two seconds apart, as FAT keeps times, in a scrambled order.
            const std::time_t written = Stamp(1, 10) + 2 * (slot * 7919 % count);
            created.push_back(
                {std::string("DKSAVE") + digits[slot / 36] + digits[slot % 36] + ".SAV", written,
                 bytes});
            Write(saves / created.back().name, bytes, written);
        }

        ExpectSortedKeeping(disk, created);
        std::vector<Save> newestFirst = created;
        std::sort(newestFirst.begin(), newestFirst.end(),
                  [](const Save& a, const Save& b) { return a.written > b.written; });
        std::vector<std::string> expected;
        for (const Save& save : newestFirst)
            expected.push_back(save.name);
        EXPECT_EQ(Listed(saves), expected);
        disk.Unmount();
        EXPECT_TRUE(disk.Clean());
    }
}

INSTANTIATE_TEST_SUITE_P(SmallFat16AndFat32, CliSortOnFatDisk,
                         testing::Values(Disk{"32M", 16}, Disk{"128M", 16}, Disk{"64M", 32}),
                         [](const testing::TestParamInfo<Disk>& disk) {
                             return "Fat" + std::to_string(disk.param.bits) + "Of" +
                                    disk.param.size;
                         });

}  // namespace
