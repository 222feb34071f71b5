// zarvik-cli --sort on a FAT16 disk, the kind whose directory order the game and DOS list.
#include "tests/cli/run_cli.h"
#include "tests/support/posix/fat_disk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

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

    const CliRun sort = RunCli({"-C", disk.root().string(), "--sort"}, disk.root());
    EXPECT_EQ(sort.status, 0) << sort.err;
    EXPECT_EQ(sort.out, "Save games sorted.\n");

    std::vector<std::string> listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves))
        listed.push_back(entry.path().filename().string());
    // The other file keeps its entry; the saves take the freed entries newest first, equal
    // stamps in the order of their names, the higher one first.
    EXPECT_EQ(listed, (std::vector<std::string>{"DKSAVE0.GMV", "DKSAVE4.SAV", "DKSAVE1.TXT",
                                                "DKSAVE2.SAV", "DKSAVE3.SAV", "DKSAVE1.SAV"}));
    for (const Save& save : created) {
        struct stat info {};
        ASSERT_EQ(stat((saves / save.name).c_str(), &info), 0) << save.name;
        EXPECT_EQ(info.st_mtime, save.written) << save.name;
        EXPECT_EQ(BytesOf(saves / save.name), save.bytes) << save.name;
    }
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(disk.root()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"SAVES"});
}

}  // namespace
