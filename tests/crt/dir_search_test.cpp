/*
 * Checks how files in the current folder are found by DOS pattern, how their times become DOS
 * stamps, how backslash paths resolve in any case and how the start of a file is read. The tests
 * that touch files first enter a scratch directory, because the paths they pass start from the
 * current folder. Sizes, times and limits are tried at and beyond the ends of their ranges, where
 * results must be clamped or cut short rather than wrap.
 */
#include "platform/crt/dir_listing.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/sparse_file.h"
#include "tests/support/write_time.h"
#include "tools/gamewriter/game_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

// More than any file of these tests holds.
constexpr std::size_t kWholeFile = 1 << 20;

// Sorted, because the order in which a directory yields its files is not fixed.
std::vector<std::string> Names(const std::vector<crt::FoundFile>& files) {
    std::vector<std::string> names;
    for (const auto& f : files)
        names.push_back(f.name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DirSearchTest, FindsPlainFilesInAnyCaseAndNothingElse) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("saves/DKSAVE1.SAV", "a");
    dir.Write("saves/dksave2.sav", "bb");
    dir.Write("saves/.DKSAVE3.SAV", "hidden");
    dir.Write("saves/DKSAVE4.TXT", "other");
    std::filesystem::create_directory(dir.Root() / "saves/DKSAVE5.SAV");

    // The folder is saves on disk, so its name is matched in any case too. The names found come
    // back as the disk spells them.
    const auto found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    EXPECT_EQ(Names(found), (std::vector<std::string>{"DKSAVE1.SAV", "dksave2.sav"}));
}

TEST(DirSearchTest, MissingDirectoryGivesNoMatch) {
    ScratchDirectory dir;
    dir.Enter();
    // An empty result does not tell a missing folder from one without a match.
    EXPECT_TRUE(crt::FindFiles(".\\SAVES\\DKSAVE*.SAV").empty());
}

TEST(DirSearchTest, ReportsSizeAndLocalStamp) {
    ScratchDirectory dir;
    dir.Enter();
    const auto path = dir.Write("SAVES/DKSAVE1.SAV", std::string(1234, 'x'));
    // An odd second: DOS keeps two-second steps.
    gamewriter::SetLastWriteTime(path, {2024, 3, 1, 10, 30, 41});

    const auto found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].size, 1234u);
    EXPECT_EQ(found[0].stamp.date, crt::PackDosDate(2024, 3, 1));
    // Second 41 is stored as 41 / 2 = 20 steps, the same as second 40.
    EXPECT_EQ(found[0].stamp.time, crt::PackDosTime(10, 30, 40));
}

// The stamp keeps two-second steps; the whole time tells apart two files written within one.
TEST(DirSearchTest, ReportsTheWholeLastWriteTime) {
    using namespace std::chrono_literals;
    ScratchDirectory dir;
    dir.Enter();
    const auto first = dir.Write("SAVES/DKSAVE1.SAV", "a");
    const auto second = dir.Write("SAVES/DKSAVE2.SAV", "b");
    // 2024-03-01 10:30:40 UTC and 0.1234567 and 1.9 seconds after it.
    const crt::WriteTime base{1'709'289'040s};
    // A multiple of 100 nanoseconds, so a file system that keeps time in such steps holds it
    // exactly. The second file, at 40 + 1.9 = 41.9 seconds, falls in the same two-second step,
    // which is why the stamps below are equal.
    SetWriteTime(first, base + 123'456'700ns);
    SetWriteTime(second, base + 1'900'000'000ns);

    const auto found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    ASSERT_EQ(found.size(), 2u);
    // Either file may be found first, so they are told apart by name.
    const crt::FoundFile& one = found[0].name == "DKSAVE1.SAV" ? found[0] : found[1];
    const crt::FoundFile& two = found[0].name == "DKSAVE1.SAV" ? found[1] : found[0];
    EXPECT_EQ(one.writeTime, base + 123'456'700ns);
    EXPECT_EQ(two.writeTime, base + 1'900'000'000ns);
    EXPECT_EQ(one.stamp, two.stamp);
}

// Times beyond what a nanosecond count holds keep their order at its ends instead of wrapping.
TEST(DirSearchTest, WriteTimesBeyondTheRangeStayAtItsEnds) {
    using crt::WriteTime;
    const WriteTime first(WriteTime::duration::min());
    const WriteTime last(WriteTime::duration::max());
    EXPECT_EQ(crt::WriteTimeFrom(0, 0), WriteTime{});
    // Seconds and nanoseconds add up with their signs: -1 s and -500,000,000 ns make -1500 ms.
    EXPECT_EQ(crt::WriteTimeFrom(-1, -500'000'000), WriteTime(std::chrono::milliseconds(-1500)));
    EXPECT_EQ(crt::WriteTimeFrom(9'000'000'000, 5),
              WriteTime(std::chrono::seconds(9'000'000'000)) + std::chrono::nanoseconds(5));
    // 10,000,000,000 s are 10^19 ns, more than the 9.22 * 10^18 a signed 64-bit count holds; the
    // 9,000,000,000 s above still fit.
    EXPECT_EQ(crt::WriteTimeFrom(10'000'000'000, 0), last);  // the year 2286
    // Here even the product of the seconds would overflow, so the range has to be checked before
    // multiplying.
    EXPECT_EQ(crt::WriteTimeFrom(std::numeric_limits<std::int64_t>::max(), 999'999'999), last);
    EXPECT_EQ(crt::WriteTimeFrom(-10'000'000'000, 0), first);
    EXPECT_EQ(crt::WriteTimeFrom(std::numeric_limits<std::int64_t>::min(), -999'999'999), first);
}

TEST(DirSearchTest, ReportsASizeBeyondThirtyTwoBitsWhole) {
    ScratchDirectory dir;
    dir.Enter();
    // 64 << 30 is 2^36, whose lower 32 bits are all zero: a size cut to 32 bits would read 0. The
    // file is sparse, so it need not fill the disk.
    ResizeSparsely(dir.Write("SAVES/DKSAVE1.SAV", "start"), std::uint64_t{64} << 30);
    const auto found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].size, std::uint64_t{64} << 30);
}

// The date word holds the years since 1980 from bit 9, the month from bit 5 and the day below:
// 2024-03-01 is 44 * 512 + 3 * 32 + 1 = 22625. The time word keeps half the seconds, so 59 becomes
// 29. With the larger units in the higher bits, a later moment compares greater.
TEST(DosStampTest, PacksFieldsIntoTheirBits) {
    EXPECT_EQ(crt::PackDosDate(1980, 1, 1), (1 << 5) | 1);
    EXPECT_EQ(crt::PackDosDate(2024, 3, 1), ((2024 - 1980) << 9) | (3 << 5) | 1);
    EXPECT_EQ(crt::PackDosDate(2107, 12, 31), (127 << 9) | (12 << 5) | 31);
    EXPECT_EQ(crt::PackDosTime(23, 59, 59), (23 << 11) | (59 << 5) | 29);
    EXPECT_LT(crt::PackDosTime(9, 59, 58), crt::PackDosTime(10, 0, 0));
}

// Counts years from 1900 and months from 0, as std::tm does. The -1 leaves it to mktime to find
// out whether daylight saving time applies.
std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// Outside what the date word holds, the whole stamp is the earliest or the latest one, so a
// save of 1975-12-31 cannot outrank one of 1980-01-02 by its month and day.
TEST(DosStampTest, MomentsOutsideTheDosYearsClampWhole) {
    const crt::DosStamp earliest{crt::PackDosDate(1980, 1, 1), crt::PackDosTime(0, 0, 0)};
    // Second 58 is the last that two-second steps can hold.
    const crt::DosStamp latest{crt::PackDosDate(2107, 12, 31), crt::PackDosTime(23, 59, 58)};
    const struct {
        int year, month, day, hour, minute, second;
        crt::DosStamp stamp;
    } cases[] = {
        {1975, 12, 31, 23, 59, 59, earliest},
        {1979, 6, 15, 12, 0, 0, earliest},
        {1980, 1, 1, 0, 0, 0, earliest},
        {1980, 1, 2, 0, 0, 0, {crt::PackDosDate(1980, 1, 2), 0}},
        {2107, 12, 31, 23, 59, 59, latest},
        {2108, 1, 1, 0, 0, 0, latest},
        {2200, 3, 4, 5, 6, 7, latest},
    };
    // Each moment goes through both ways to a stamp, from its fields and from a time_t in local
    // time, and they must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(crt::PackDosStamp(c.year, c.month, c.day, c.hour, c.minute, c.second), c.stamp)
            << c.year << "-" << c.month << "-" << c.day;
        const std::time_t moment = LocalMoment(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(crt::DosStampFromTime(moment), c.stamp) << c.year << "-" << c.month;
    }
    EXPECT_LT(crt::DosStampFromTime(LocalMoment(1975, 12, 31, 23, 0, 0)),
              crt::DosStampFromTime(LocalMoment(1980, 1, 2, 0, 0, 0)));
}

TEST(DosPathTest, ResolvesEachComponentInAnyCase) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("Saves/DkSave3.Sav", "x");
    const auto path = crt::ResolveDosPath(".\\SAVES\\DKSAVE3.SAV");
    ASSERT_TRUE(path);
    // The result has the spelling on disk, which a case-sensitive file system needs to open the
    // file.
    EXPECT_EQ(path->filename(), "DkSave3.Sav");
    EXPECT_EQ(path->parent_path().filename(), "Saves");
}

TEST(DosPathTest, RefusesPathsLeavingTheCurrentDirectory) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("inner/x.txt", "x");
    // Shows that the file can be reached by a plain path, so the refusals below are due to the
    // form of each path.
    ASSERT_TRUE(crt::ResolveDosPath("inner\\x.txt"));
    for (const char* path :
         {"..\\x.txt", "inner\\..\\..\\x.txt", "\\etc\\passwd", "/etc/passwd", "C:\\x.txt", ""})
        EXPECT_FALSE(crt::ResolveDosPath(path)) << path;
}

TEST(DosPathTest, TargetKeepsANewLastComponent) {
    ScratchDirectory dir;
    dir.Enter();
    std::filesystem::create_directory(dir.Root() / "saves");
    const auto target = crt::ResolveDosTarget(".\\SAVES\\NEW.SAV");
    ASSERT_TRUE(target);
    // The existing folder takes its spelling from the disk; NEW.SAV does not exist yet and stays
    // as written. Only the last component may be new, so a missing folder gives no target.
    EXPECT_EQ(*target, std::filesystem::path("./saves/NEW.SAV"));
    EXPECT_FALSE(crt::ResolveDosTarget(".\\MISSING\\NEW.SAV"));
}

TEST(FileReadTest, ReadsAllBytesOfAFile) {
    ScratchDirectory dir;
    dir.Enter();
    std::string bytes(200000, '\0');
    // As 7 is odd, the low byte of i * 7 runs through all 256 values, zero and line ends among
    // them, so a read that treats the bytes as text would show.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    dir.Write("DARKLAND.LST", bytes);
    const auto read = crt::ReadFileStart("darkland.lst", kWholeFile);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
}

TEST(FileReadTest, ReadsNoMoreThanTheLimit) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("DKSAVE1.SAV", "0123456789");
    // A limit of 0 still succeeds with no bytes, and one beyond the size gives just the 10 bytes
    // there are.
    const struct {
        std::size_t limit;
        std::string bytes;
    } cases[] = {{0, ""}, {4, "0123"}, {10, "0123456789"}, {11, "0123456789"}};
    for (const auto& c : cases) {
        const auto read = crt::ReadFileStart("dksave1.sav", c.limit);
        ASSERT_TRUE(read) << c.limit;
        EXPECT_EQ(std::string(read->begin(), read->end()), c.bytes) << c.limit;
    }
}

TEST(FileReadTest, AHugeFileIsReadOnlyUpToTheLimit) {
    ScratchDirectory dir;
    dir.Enter();
    const auto path = dir.Write("DKSAVE1.SAV", "start");
    ResizeSparsely(path, std::uintmax_t{64} << 30);
    const auto read = crt::ReadFileStart("DKSAVE1.SAV", 4096);
    ASSERT_TRUE(read);
    // The file is far longer than the limit, so exactly the limit comes back.
    ASSERT_EQ(read->size(), 4096u);
    EXPECT_EQ(std::string(read->begin(), read->begin() + 5), "start");
}

TEST(FileReadTest, MissingFileOrDirectoryCannotBeOpened) {
    ScratchDirectory dir;
    dir.Enter();
    std::filesystem::create_directory(dir.Root() / "SAVES");
    EXPECT_FALSE(crt::ReadFileStart("darkland.lst", kWholeFile));
    // A folder that exists counts as not readable, which is not the same as an empty read.
    EXPECT_FALSE(crt::ReadFileStart(".\\SAVES", kWholeFile));
}

TEST(FileReadTest, SeamMakesAChosenOpenFail) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("a.bin", "a");
    dir.Write("b.bin", "b");
    // The seam sees the path as the caller wrote it and fails the open when it returns true.
    crt::SetOpenFailureForTests([](std::string_view path) { return path == "b.bin"; });
    EXPECT_TRUE(crt::ReadFileStart("a.bin", kWholeFile));
    EXPECT_FALSE(crt::ReadFileStart("b.bin", kWholeFile));
    // No fixture takes the seam away here. The checks above are EXPECT, so a failed one still lets
    // the test reach this line.
    crt::SetOpenFailureForTests(nullptr);
    EXPECT_TRUE(crt::ReadFileStart("b.bin", kWholeFile));
}

}  // namespace
