// zarvik-cli --list on a FAT16 disk, which lists a folder in the order its files were made: the
// save games still come newest first.
#include "tests/cli/run_cli.h"
#include "tests/support/example_game.h"
#include "tests/support/posix/fat_disk.h"
#include "tools/gamewriter/game_writer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <ctime>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(CliListOnFatTest, ListsTheSaveGamesNewestFirstNotInTheOrderTheyWereMade) {
    FatDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "needs /dev/fuse, mkfs.fat and fusefat";
    const fs::path saves = disk.root() / "SAVES";
    fs::create_directory(saves);
    // Made in the order of their names, as the game fills its slots; written on other days.
    const int days[] = {3, 5, 1, 6, 2, 4};
    for (int slot = 0; slot < 6; ++slot) {
        const fs::path path = saves / ("DKSAVE" + std::to_string(slot) + ".SAV");
        gamewriter::WriteFile(path,
                              gamewriter::SaveGameBytes(gamewriter::SaveWithHeader(
                                  "Day" + std::to_string(days[slot]), "Ulm", 1401, 3, 2, 14)));
        // Both times: fusefat keeps no last-write time set alone.
        std::tm local{};
        local.tm_year = 2024 - 1900;
        local.tm_mon = 2;
        local.tm_mday = days[slot];
        local.tm_hour = 12;
        local.tm_isdst = -1;
        const std::time_t when = std::mktime(&local);
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    }

    const CliRun run = RunCli({"--list"}, disk.root());
    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const char* line : {" DKSAVE3.SAV: Day6", " DKSAVE1.SAV: Day5", " DKSAVE5.SAV: Day4",
                             " DKSAVE0.SAV: Day3", " DKSAVE4.SAV: Day2", " DKSAVE2.SAV: Day1"})
        expected += line + std::string(" Ulm 1401/4/2  hour 14\n");
    EXPECT_EQ(run.out, expected);
}

}  // namespace
