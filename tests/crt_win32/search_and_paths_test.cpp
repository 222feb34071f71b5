// The directory search and the path lookup on Windows: our DOS rules on the long names only,
// names in UTF-8, links and folders left out.
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_read.h"
#include "platform/crt/win32/file_time.h"
#include "tests/crt_win32/windows_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Creates files under wide names and then looks them up by narrow DOS paths and patterns, to see
// which are found and how their names, sizes and stamps come back. The paths are relative, so they
// depend on the WindowsFolder that each of these tests builds first. One test needs no files and
// only converts raw FILETIME counts. The limit here is larger than any file the tests read back.
constexpr std::size_t kReadLimit = 1024;

std::vector<std::string> FoundNames(std::string_view pattern) {
    std::vector<std::string> names;
    for (const crt::FoundFile& file : crt::FindFiles(pattern))
        names.push_back(file.name);
    std::sort(names.begin(), names.end());
    return names;
}

// The 8.3 alias the system gave a long name; empty where it makes none.
std::wstring ShortNameOf(const std::filesystem::path& path) {
    // For a name without an alias GetShortPathNameW succeeds and gives the long name back, so an
    // empty result means only that the call failed; the caller has to check for both.
    wchar_t shortPath[MAX_PATH] = {};
    if (GetShortPathNameW(path.c_str(), shortPath, MAX_PATH) == 0)
        return {};
    return std::filesystem::path(shortPath).filename().native();
}

TEST(Win32Search, MatchesLongNamesInAnyCaseAndOnlyPlainFiles) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\DKSAVE1.SAV", "a");
    folder.Write(L"SAVES\\dksave2.sav", "bb");
    folder.Write(L"SAVES\\.DKSAVE3.SAV", "hidden");
    // The system's own wildcard search also matches 8.3 aliases, and this one's extension is cut
    // to SAV, so *.SAV would wrongly bring the file in.
    folder.Write(L"SAVES\\DKSAVE4.SAVE", "a long name whose alias is DKSAVE~1.SAV");
    std::filesystem::create_directory(folder.root() / L"SAVES\\DKSAVE5.SAV");
    EXPECT_EQ(FoundNames(".\\SAVES\\DKSAVE*.SAV"),
              (std::vector<std::string>{"DKSAVE1.SAV", "dksave2.sav"}));
    EXPECT_EQ(FoundNames(".\\saves\\DKSAVE?.SAV"),
              (std::vector<std::string>{"DKSAVE1.SAV", "dksave2.sav"}));
}

TEST(Win32Search, ReportsSizeAndTheLocalStampOfTheLastWrite) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\DKSAVE1.SAV", std::string(1234, 'x'));
    // 2024-03-01 10:30:41 local time; DOS keeps two-second steps.
    folder.SetLocalWriteTime(L"SAVES\\DKSAVE1.SAV", {2024, 3, 5, 1, 10, 30, 41, 0});
    const std::vector<crt::FoundFile> found = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].size, 1234u);
    // DOS time stores seconds halved, so 41 becomes 20 and reads back as 40.
    EXPECT_EQ(found[0].stamp,
              (crt::DosStamp{crt::PackDosDate(2024, 3, 1), crt::PackDosTime(10, 30, 40)}));
}

// FILETIME's 100-nanosecond steps since 1601, on both sides of 1970 and at its far end.
TEST(Win32Search, WholeWriteTimesFromFileTimes) {
    using namespace std::chrono_literals;
    // FILETIME holds the low 32 bits first and the high 32 bits second.
    const auto of = [](std::uint64_t steps) {
        return crt::WriteTimeFromFileTime(
            {static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)});
    };
    constexpr std::uint64_t k1970 = 116'444'736'000'000'000;
    EXPECT_EQ(of(k1970), crt::WriteTime{});
    // Each step is 100 ns, so 12,345,678 steps make 1,234,567,800 ns.
    EXPECT_EQ(of(k1970 + 12'345'678), crt::WriteTime{1'234'567'800ns});
    EXPECT_EQ(of(k1970 - 3), crt::WriteTime{-300ns});
    EXPECT_EQ(of(k1970 - 12'345'678), crt::WriteTime{-1'234'567'800ns});
    // 1601 is some 369 years before 1970, but 64 bits of nanoseconds reach only about 292 years
    // either way, so the result stops at the smallest value instead of wrapping round; the largest
    // FILETIME stops at the other end.
    EXPECT_EQ(of(0), crt::WriteTime(crt::WriteTime::duration::min()));  // 1601
    EXPECT_EQ(of(~std::uint64_t{0}), crt::WriteTime(crt::WriteTime::duration::max()));
}

TEST(Win32Search, NamesBeyondTheCodePageComeAndGoAsUtf8) {
    WindowsFolder folder;
    folder.Write(L"\u00dcber\u0142\u4e16.SAV", "bytes");
    // The literal is split because a hex escape takes in all hex digits that follow, and the "be"
    // of "ber" would count as such.
    EXPECT_EQ(FoundNames("*.SAV"), (std::vector<std::string>{"\xc3\x9c"
                                                             "ber\xc5\x82\xe4\xb8\x96.SAV"}));
    const auto bytes = crt::ReadFileStart(".\\\xc3\x9c"
                                          "ber\xc5\x82\xe4\xb8\x96.sav",
                                          kReadLimit);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "bytes");
}

TEST(Win32Paths, ResolvedInAnyCaseBelowTheCurrentFolderOnly) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\DKSAVE1.SAV", "a");
    const auto resolved = crt::ResolveDosPath(".\\saves\\dksave1.sav");
    ASSERT_TRUE(resolved);
    // The result carries the spelling on disk, not the one asked for.
    EXPECT_EQ(resolved->filename().native(), L"DKSAVE1.SAV");
    for (const char* refused : {"..\\SAVES\\DKSAVE1.SAV", "\\SAVES\\DKSAVE1.SAV",
                                "C:SAVES\\DKSAVE1.SAV", ".\\SAVES\\DKSAVE*.SAV"})
        EXPECT_FALSE(crt::ResolveDosPath(refused)) << refused;
}

// The system's lookup answers to a long name's 8.3 alias; a DOS path names the long name only.
TEST(Win32Paths, AnAliasOfALongNameNamesNothing) {
    WindowsFolder folder;
    const std::filesystem::path longFile = folder.Write(L"DKSAVE4.SAVE", "long");
    const std::wstring alias = ShortNameOf(longFile);
    if (alias.empty() || alias == L"DKSAVE4.SAVE")
        GTEST_SKIP() << "this file system makes no 8.3 aliases";
    // Narrowing each character loses nothing for an ASCII alias such as DKSAVE~1.SAV.
    const std::string narrowAlias(alias.begin(), alias.end());
    EXPECT_FALSE(crt::ResolveDosPath(narrowAlias)) << narrowAlias;
    EXPECT_FALSE(crt::ReadFileStart(narrowAlias, kReadLimit)) << narrowAlias;
}

}  // namespace
