// On FAT a file keeps whole two seconds of its last-write time and no change time of its own, so
// a save the game writes again in place at its own length, within its stamp, keeps its identity.
// Its bytes still tell, and the sort must not delete it for its older copy.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/posix/fat_disk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Held(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(SorterOnFat, ASaveWrittenAgainInPlaceWithinItsStampIsKept) {
    FatDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no FUSE, mkfs.fat or fusefat here";
    const fs::path game = disk.root() / "DARKLAND";
    fs::create_directories(game / "SAVES");
    const auto day = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) -
                     std::chrono::hours(24);
    int second = 0;
    for (const char* name : {"DKSAVE1.SAV", "DKSAVE2.SAV", "DKSAVE3.SAV"}) {
        std::ofstream(game / "SAVES" / name, std::ios::binary) << "old bytes of " << name;
        fs::last_write_time(game / "SAVES" / name, day + std::chrono::seconds(second += 4));
    }
    const fs::path save = game / "SAVES" / "DKSAVE2.SAV";
    const std::string newer = "new bytes of DKSAVE2.SAV";
    bool written = false;
    // After every check and proof, as the first delete begins.
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        if (event.line == "DEL .\\SAVES\\DKSAVE*.??V > NUL" && !written) {
            const auto stamp = fs::last_write_time(save);
            std::fstream(save, std::ios::in | std::ios::out | std::ios::binary) << newer;
            fs::last_write_time(save, stamp);
            written = true;
        }
        return false;
    });
    const fs::path previous = fs::current_path();
    fs::current_path(game);
    const bool sorted = core::SortSaveGames();
    fs::current_path(previous);
    crt::SetCommandFaultForTests(nullptr);

    ASSERT_TRUE(written);
    EXPECT_FALSE(sorted);
    EXPECT_EQ(
        core::LastError().rfind("Can't sort: .\\SAVES\\DKSAVE2.SAV changed during the sort", 0), 0u)
        << core::LastError();
    EXPECT_EQ(Held(save), newer);
    EXPECT_EQ(Held(game / "SAVES" / "DKSAVE1.SAV"), "old bytes of DKSAVE1.SAV");
    EXPECT_EQ(Held(game / "SAVES" / "DKSAVE3.SAV"), "old bytes of DKSAVE3.SAV");
}

}  // namespace
