#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_read.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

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
    std::filesystem::create_symlink(dir.Root() / "saves/DKSAVE1.SAV",
                                    dir.Root() / "saves/DKSAVE6.SAV");

    const auto found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    EXPECT_EQ(Names(found), (std::vector<std::string>{"DKSAVE1.SAV", "dksave2.sav"}));
}

TEST(DirSearchTest, MissingDirectoryGivesNoMatch) {
    ScratchDirectory dir;
    dir.Enter();
    EXPECT_TRUE(crt::FindFiles(".\\SAVES\\DKSAVE*.SAV").empty());
}

TEST(DirSearchTest, ReportsSizeAndLocalStamp) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("SAVES/DKSAVE1.SAV", std::string(1234, 'x'));
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;  // March
    local.tm_mday = 1;
    local.tm_hour = 10;
    local.tm_min = 30;
    local.tm_sec = 41;  // odd second: DOS keeps two-second steps
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const utimbuf times{when, when};
    ASSERT_EQ(utime("SAVES/DKSAVE1.SAV", &times), 0);

    const auto found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].size, 1234u);
    EXPECT_EQ(found[0].stamp.date, crt::PackDosDate(2024, 3, 1));
    EXPECT_EQ(found[0].stamp.time, crt::PackDosTime(10, 30, 40));
}

TEST(DosStampTest, PacksFieldsIntoTheirBits) {
    EXPECT_EQ(crt::PackDosDate(1980, 1, 1), (1 << 5) | 1);
    EXPECT_EQ(crt::PackDosDate(2024, 3, 1), ((2024 - 1980) << 9) | (3 << 5) | 1);
    EXPECT_EQ(crt::PackDosDate(1970, 5, 5), (5 << 5) | 5);               // before 1980: year 0
    EXPECT_EQ(crt::PackDosDate(2200, 1, 1), (127 << 9) | (1 << 5) | 1);  // clamped to 7 bits
    EXPECT_EQ(crt::PackDosTime(23, 59, 59), (23 << 11) | (59 << 5) | 29);
    EXPECT_LT(crt::PackDosTime(9, 59, 58), crt::PackDosTime(10, 0, 0));
}

TEST(DosPathTest, ResolvesEachComponentInAnyCase) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("Saves/DkSave3.Sav", "x");
    const auto path = crt::ResolveDosPath(".\\SAVES\\DKSAVE3.SAV");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->filename(), "DkSave3.Sav");
    EXPECT_EQ(path->parent_path().filename(), "Saves");
}

TEST(DosPathTest, RefusesPathsLeavingTheCurrentDirectory) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("inner/x.txt", "x");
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
    EXPECT_EQ(*target, std::filesystem::path("./saves/NEW.SAV"));
    EXPECT_FALSE(crt::ResolveDosTarget(".\\MISSING\\NEW.SAV"));
}

TEST(FileReadTest, ReadsAllBytesOfAFile) {
    ScratchDirectory dir;
    dir.Enter();
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    dir.Write("DARKLAND.LST", bytes);
    const auto read = crt::ReadWholeFile("darkland.lst");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
}

TEST(FileReadTest, ReadsNoMoreThanTheLimit) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("DKSAVE1.SAV", "0123456789");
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

TEST(FileReadTest, MissingFileOrDirectoryCannotBeOpened) {
    ScratchDirectory dir;
    dir.Enter();
    std::filesystem::create_directory(dir.Root() / "SAVES");
    EXPECT_FALSE(crt::ReadWholeFile("darkland.lst"));
    EXPECT_FALSE(crt::ReadWholeFile(".\\SAVES"));
}

TEST(FileReadTest, SeamMakesAChosenOpenFail) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("a.bin", "a");
    dir.Write("b.bin", "b");
    crt::SetOpenFailureForTests([](std::string_view path) { return path == "b.bin"; });
    EXPECT_TRUE(crt::ReadWholeFile("a.bin"));
    EXPECT_FALSE(crt::ReadWholeFile("b.bin"));
    crt::SetOpenFailureForTests(nullptr);
    EXPECT_TRUE(crt::ReadWholeFile("b.bin"));
}

}  // namespace
