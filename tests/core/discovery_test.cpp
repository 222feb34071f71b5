// Finding the newest save game and the summary line of every save game.
#include "core/discovery.h"

#include "core/last_error.h"
#include "core/save_game_facts.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/sparse_file.h"
#include "tests/support/write_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace core;

namespace {

using gamewriter::LocalTime;
using gamewriter::SaveGame;
using gamewriter::SaveWithHeader;

using namespace std::chrono_literals;

// The file name in the message is fixed: the same text is expected for an empty folder, for a
// missing one and for one that holds only unusable names.
constexpr const char* kNoSaveGame = "Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).";

// 2024-03-01 10:30:40 UTC, an even second in every time zone of whole minutes: the start of a
// two-second step of the stamps.
constexpr crt::WriteTime kEvenSecond{1'709'289'040s};

// The second character is dropped when it is a dot, so "DKSAVE3.SAV" gives "3" and not "3.". A dot
// in the first place stays, which makes ".S" of "DKSAVE.SAV", and a name too short gives what
// there is.
TEST(SuffixOf, TakesPositionsSixAndSeven) {
    const struct {
        const char* name;
        const char* suffix;
    } cases[] = {
        {"DKSAVE3.SAV", "3"}, {"DKSAVE12.SAV", "12"}, {"DKSAVE123.SAV", "12"}, {"dksave7.sav", "7"},
        {"DKSAVE.SAV", ".S"}, {"DKSAVE", ""},         {"DKSAVEx", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuffixOf(c.name), c.suffix) << c.name;
}

TEST(IsLater, ComparesDateFirstThenTime) {
    const FileStamp morning{crt::PackDosDate(1995, 6, 2), crt::PackDosTime(8, 0, 0)};
    const FileStamp eveningBefore{crt::PackDosDate(1995, 6, 1), crt::PackDosTime(22, 0, 0)};
    // DOS times count in steps of two seconds, so both times pack to the same number and neither
    // stamp is later than the other.
    const FileStamp sameStep{morning.date, crt::PackDosTime(8, 0, 1)};  // 8:00:00 and 8:00:01
    const FileStamp nextStep{morning.date, crt::PackDosTime(8, 0, 2)};
    const FileStamp nextYear{crt::PackDosDate(1996, 1, 1), crt::PackDosTime(0, 0, 0)};
    EXPECT_TRUE(IsLater(morning, eveningBefore));
    EXPECT_FALSE(IsLater(eveningBefore, morning));
    EXPECT_FALSE(IsLater(sameStep, morning));
    EXPECT_FALSE(IsLater(morning, sameStep));
    EXPECT_TRUE(IsLater(nextStep, morning));
    EXPECT_TRUE(IsLater(nextYear, morning));
    // Dates after 2043 set the top bit: still later, as unsigned numbers.
    const FileStamp far{crt::PackDosDate(2100, 1, 1), 0};
    // DOS dates count years from 1980 in the upper seven bits: 2100 gives 120 * 512 + 33 = 61473.
    // Read as a signed 16-bit number that would be -4063, and the date would seem the earliest of
    // all.
    EXPECT_TRUE(IsLater(far, nextYear));
}

class DiscoveryTest : public testing::Test {
protected:
    // The searches use paths relative to .\SAVES, so the game directory has to be entered before a
    // test looks for files.
    DiscoveryTest() { game.Enter(); }
    // The open failure is held outside the fixture and would outlive the test. One test's function
    // refers to its own local variables, so it must not be called by a later test.
    ~DiscoveryTest() override { crt::SetOpenFailureForTests(nullptr); }

    // A save without a name takes its file name, so a summary line shows which file it was read
    // from. The time is set last because writing the file changes it.
    void Write(const std::string& name, LocalTime time, SaveGame save = {}) {
        if (save.saveName.empty())
            save.saveName = name;
        gamewriter::SetLastWriteTime(game.WriteSave(name, save), time);
    }

    // Save file names as the directory search yields them.
    static std::vector<std::string> DirectoryOrder() {
        // The order is up to the file system. Tests that depend on which file is found first ask
        // for it here, through the same search, instead of assuming that names come sorted.
        std::vector<std::string> names;
        for (const auto& file : crt::FindFiles(".\\SAVES\\DKSAVE*.SAV"))
            names.push_back(file.name);
        return names;
    }

    gamewriter::GameDirectory game;
};

TEST_F(DiscoveryTest, NewestIsTheLatestDateEvenWithAnEarlierTime) {
    // Save 1 has the latest time of day but not the latest date: a comparison of times alone, or
    // of times first, would pick it over midnight of the next day.
    Write("DKSAVE1.SAV", {1995, 3, 1, 23, 59, 58});
    Write("DKSAVE2.SAV", {1995, 3, 2, 0, 0, 0});
    Write("DKSAVE3.SAV", {1995, 2, 28, 12, 0, 0});
    SaveSuffix suffix;
    ASSERT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, "2");
}

// Two saves written within the same two seconds share a stamp; the later whole write time tells
// which is newer, wherever the directory puts it. Only of one time the first found wins.
TEST_F(DiscoveryTest, NewestOfOneStampIsTheLaterWriteThenTheOneFoundFirst) {
    for (const char* name : {"DKSAVE4.SAV", "DKSAVE5.SAV", "DKSAVE6.SAV", "DKSAVE7.SAV"})
        game.WriteSave(name, {});
    const auto order = DirectoryOrder();
    ASSERT_EQ(order.size(), 4u);
    // All four parts are below two seconds, so all files share the stamp that starts at
    // kEvenSecond. The latest, 1.7 s, goes to the file found last, so taking the first of equal
    // stamps would give the wrong one.
    const std::chrono::nanoseconds parts[] = {1'100'000'000ns, 200'000'000ns, 900'000'000ns,
                                              1'700'000'000ns};
    for (std::size_t i = 0; i < order.size(); ++i)
        SetWriteTime(game.Saves() / order[i], kEvenSecond + parts[i]);
    // Checks the premise: if the stamps differed, they alone would decide and the whole write time
    // would not be tested.
    ASSERT_EQ(crt::FindFiles(".\\SAVES\\" + order[0]).front().stamp,
              crt::FindFiles(".\\SAVES\\" + order[3]).front().stamp);
    SaveSuffix suffix;
    ASSERT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, SuffixOf(order[3]));

    // Now the times agree to the nanosecond, and a later find must not replace an equal earlier
    // one.
    for (const std::string& name : order)
        SetWriteTime(game.Saves() / name, kEvenSecond + 500'000'000ns);
    ASSERT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, SuffixOf(order.front()));
}

TEST_F(DiscoveryTest, SingleSaveGameAndTwoCharacterSuffix) {
    Write("DKSAVE12.SAV", {1995, 1, 1, 0, 0, 0});
    SaveSuffix suffix = "unchanged";
    ASSERT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, "12");
}

TEST_F(DiscoveryTest, FindsLowerCaseNamesAndSkipsOtherFiles) {
    // The right file is the oldest on purpose: if one of the others got through, it would win by
    // its date.
    Write("dksave8.sav", {1995, 1, 1, 0, 0, 0});
    Write("DKSAVE9.SA_", {1999, 1, 1, 0, 0, 0});
    Write("XDKSAVE1.SAV", {1999, 1, 1, 0, 0, 0});
    // The name fits in every respect; only being a folder rules this entry out.
    std::filesystem::create_directory(game.Saves() / "DKSAVE5.SAV");
    SaveSuffix suffix;
    ASSERT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, "8");
    QuestList list;
    ASSERT_TRUE(ListSaveGames(list));
    // The file name is rebuilt from the suffix, hence upper case, while the save's own name keeps
    // its case. The two spaces before the date stand around an empty place name.
    EXPECT_EQ(list, (QuestList{" DKSAVE8.SAV: dksave8.sav  1400/1/1  hour 0"}));
}

TEST(IsSaveGameName, OnlyNamesThatTheirSuffixLeadsBackTo) {
    for (const char* name : {"DKSAVE3.SAV", "DKSAVE12.SAV", "dksave7.sav", "DkSaVe0.sAv",
                             "DKSAVEab.SAV", "DKSAVE_.SAV", "DKSAVE3 .SAV", "DKSAVE..SAV"})
        EXPECT_TRUE(IsSaveGameName(name)) << name;
    // A name counts only if DKSAVE, its suffix and .SAV give the same name again, whatever the
    // case. "DKSAVE123.SAV" has the suffix "12", which leads to DKSAVE12.SAV. Wildcards and path
    // separators are refused even though they would give the same name back.
    for (const char* name : {"DKSAVE3 - Copy.SAV", "DKSAVE123.SAV", "DKSAVE.SAV", "DKSAVE3..SAV",
                             "DKSAVE3.SAV.SAV", "DKSAVE*.SAV", "DKSAVE?.SAV", "DKSAVE\\.SAV",
                             "DKSAVE1/.SAV", "DKSAVE", "DKSAVE3.SAVE", "XKSAVE3.SAV"})
        EXPECT_FALSE(IsSaveGameName(name)) << name;
}

// Windows Explorer names a copy "DKSAVE3 - Copy.SAV": newest or not, it is no save game, and
// neither is a name of three characters between DKSAVE and .SAV, whose suffix is another file.
TEST_F(DiscoveryTest, NamesTheSuffixCannotOpenAgainAreNoSaveGames) {
    // The only usable name has the oldest date, so each of the others would be taken first if it
    // were let through.
    Write("DKSAVE3.SAV", {1995, 1, 1, 0, 0, 0});
    Write("DKSAVE3 - Copy.SAV", {1999, 1, 1, 0, 0, 0});
    Write("DKSAVE123.SAV", {1998, 1, 1, 0, 0, 0});
    Write("DKSAVE.SAV", {1997, 1, 1, 0, 0, 0});
    SaveSuffix suffix;
    ASSERT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, "3");
    QuestList list;
    ASSERT_TRUE(ListSaveGames(list));
    EXPECT_EQ(list, (QuestList{" DKSAVE3.SAV: DKSAVE3.SAV  1400/1/1  hour 0"}));
    std::vector<ListedSaveGame> facts;
    ASSERT_TRUE(ListSaveGameFacts(facts));
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].fileName, "DKSAVE3.SAV");

    // Three files still match the search pattern, yet the result has to be the same as for an
    // empty folder.
    std::filesystem::remove(game.Saves() / "DKSAVE3.SAV");
    SetLastError("");
    EXPECT_FALSE(FindNewestSave(suffix));
    EXPECT_EQ(LastError(), kNoSaveGame);
    EXPECT_FALSE(ListSaveGames(list));
    EXPECT_EQ(LastError(), kNoSaveGame);
}

TEST_F(DiscoveryTest, NoSaveGameIsReportedByBoth) {
    // The last error is overwritten before each call, so the message read afterwards must come
    // from that call and not from an earlier one.
    SetLastError("");
    SaveSuffix suffix = "unchanged";
    EXPECT_FALSE(FindNewestSave(suffix));
    // On failure the caller's suffix is left untouched, and so is the list further down.
    EXPECT_EQ(suffix, "unchanged");
    EXPECT_EQ(LastError(), kNoSaveGame);

    SetLastError("");
    QuestList list{"kept"};
    EXPECT_FALSE(ListSaveGames(list));
    EXPECT_EQ(list, QuestList{"kept"});
    EXPECT_EQ(LastError(), kNoSaveGame);

    // std::filesystem::remove deletes a folder only when it is empty, which holds here because no
    // save was written.
    std::filesystem::remove(game.Saves());  // no SAVES folder at all
    SetLastError("");
    EXPECT_FALSE(FindNewestSave(suffix));
    EXPECT_EQ(LastError(), kNoSaveGame);
}

// Newest first by stamp, then by whole write time, on every file system: here the first in
// directory order is the oldest and the last the newest, so directory order is never the one
// looked for.
TEST_F(DiscoveryTest, SummaryLinesComeNewestFirstWithTheSuffixAtSevenAndEight) {
    game.WriteSave("DKSAVE3.SAV", SaveWithHeader("Anna", "Ulm", 1401, 3, 2, 14));
    game.WriteSave("DKSAVE0.SAV", {});
    game.WriteSave("DKSAVE12.SAV", {});
    game.WriteSave("DKSAVEx.SAV", {});
    const auto order = DirectoryOrder();
    ASSERT_EQ(order.size(), 4u);
    const std::vector<std::string> newestFirst(order.rbegin(), order.rend());
    // The two in the middle share a stamp.
    const std::chrono::nanoseconds ages[] = {0ns, 3'500'000'000ns, 4'000'000'000ns,
                                             10'000'000'000ns};
    // The ages 3.5 s and 4 s fall into the same two-second step, the one that begins 4 s before
    // kEvenSecond. Between those two only the whole write time can decide; the others differ by
    // stamp.
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
        SetWriteTime(game.Saves() / newestFirst[i], kEvenSecond - ages[i]);

    // Lines are appended to what the list already holds, so the first save game stands at index 1.
    QuestList list{"before"};
    ASSERT_TRUE(ListSaveGames(list));
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], "before");
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const std::string& line = list[i + 1];
        const std::string suffix = SuffixOf(newestFirst[i]);
        // " DKSAVE" takes 7 characters and the dot one more, hence 8 plus the length of the
        // suffix.
        EXPECT_EQ(line.substr(0, 8 + suffix.size()), " DKSAVE" + suffix + ".") << line;
        if (suffix == "3") {
            // The header's month 3 is shown as 4, since the file counts months from 0.
            EXPECT_EQ(line, " DKSAVE3.SAV: Anna Ulm 1401/4/2  hour 14");
            // The suffix can be read back from positions 7 and 8 of a line; a dot at 8 means that
            // it has only one character.
            EXPECT_EQ(line[7], '3');
            EXPECT_EQ(line[8], '.');
        } else if (suffix == "12") {
            EXPECT_EQ(line[7], '1');
            EXPECT_EQ(line[8], '2');
        }
    }
    std::vector<ListedSaveGame> facts;
    ASSERT_TRUE(ListSaveGameFacts(facts));
    ASSERT_EQ(facts.size(), 4u);
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
        EXPECT_EQ(facts[i].fileName, newestFirst[i]);
}

TEST_F(DiscoveryTest, SummaryLineFields) {
    // "{" and "|" come out as \xF6 and \xFC. The 26 letters are cut to 21 and the 90 to 80, the
    // longest texts a line shows. The month is shown plus one in 16 bits: -1 becomes 0, and 32767
    // wraps round to -32768.
    const struct {
        SaveGame save;
        std::string line;
    } cases[] = {
        {SaveWithHeader("K{ln|", "N|rnberg", 1402, 11, 31, 23),
         " DKSAVE1.SAV: K\xF6ln\xFC N\xFCrnberg 1402/12/31  hour 23"},
        {SaveWithHeader("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "x", -1, -1, -32768, 32767),
         " DKSAVE1.SAV: ABCDEFGHIJKLMNOPQRSTU x -1/0/-32768  hour 32767"},
        {SaveWithHeader("s", std::string(90, 'L'), 1400, 32767, 1, 0),
         " DKSAVE1.SAV: s " + std::string(80, 'L') + " 1400/-32768/1  hour 0"},
    };
    for (const auto& c : cases) {
        game.WriteSave("DKSAVE1.SAV", c.save);
        QuestList list;
        ASSERT_TRUE(ListSaveGames(list));
        EXPECT_EQ(list, QuestList{c.line});
    }
}

// A save game that ends before its location block is marked with its length and the length its
// counts call for; fields it does not hold show as nothing, not as zeros.
TEST_F(DiscoveryTest, SaveGameCutShortIsMarked) {
    const std::vector<std::uint8_t> anna = gamewriter::SaveGameBytes(gamewriter::AnnaSave());
    const std::size_t cut = anna.size() - 100;
    // While the counts can't be read, only the least length, 397, is known and the text says "at
    // least". At 200 bytes the header is complete but the counts are missing. With 100 bytes cut
    // from the end the counts are there, and the exact length can be given.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string line;
    } cases[] = {
        {{}, " DKSAVE1.SAV: (ends early: 0 of at least 397 bytes)"},
        {{'B', 'o'}, " DKSAVE1.SAV: (ends early: 2 of at least 397 bytes)"},
        {{anna.begin(), anna.begin() + 200},
         " DKSAVE1.SAV: Anna Ulm 1401/4/2  hour 14  (ends early: 200 of at least 397 bytes)"},
        {{anna.begin(), anna.begin() + static_cast<std::ptrdiff_t>(cut)},
         " DKSAVE1.SAV: Anna Ulm 1401/4/2  hour 14  (ends early: " + std::to_string(cut) +
             " of its " + std::to_string(anna.size()) + " bytes)"},
        {anna, " DKSAVE1.SAV: Anna Ulm 1401/4/2  hour 14"},
    };
    for (const auto& c : cases) {
        game.WriteSaveBytes("DKSAVE1.SAV", c.bytes);
        QuestList list;
        ASSERT_TRUE(ListSaveGames(list));
        EXPECT_EQ(list, QuestList{c.line});
    }

    // The last case above left the complete file in place, so nothing may be marked here.
    std::vector<ListedSaveGame> facts;
    ASSERT_TRUE(ListSaveGameFacts(facts));
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_FALSE(facts[0].endsEarly);
    game.WriteSaveBytes("DKSAVE1.SAV", std::span(anna).first(cut));
    // Emptied so that the size checked below counts only the entry of the next call.
    facts.clear();
    ASSERT_TRUE(ListSaveGameFacts(facts));
    ASSERT_EQ(facts.size(), 1u);
    ASSERT_TRUE(facts[0].endsEarly);
    EXPECT_EQ(facts[0].endsEarly->size, static_cast<std::int64_t>(cut));
    EXPECT_EQ(facts[0].endsEarly->needed, static_cast<std::int64_t>(anna.size()));
    // The header was read before the end was reached, so its fields are filled in although the
    // file is marked.
    EXPECT_EQ(facts[0].save.saveName, "Anna");
}

// A summary needs only the header and the counts: a save game of any size is listed at once,
// and what lies behind them plays no part.
TEST_F(DiscoveryTest, SummaryReadsOnlyTheHeader) {
    const auto path = game.WriteSave("DKSAVE1.SAV", SaveWithHeader("Big", "Ulm", 1402, 0, 1, 8));
    // The file grows to 8 GB without that much being written. Being longer than its counts call
    // for is no reason for a mark.
    ResizeSparsely(path, std::uintmax_t{8} << 30);
    QuestList list;
    ASSERT_TRUE(ListSaveGames(list));
    EXPECT_EQ(list, QuestList{" DKSAVE1.SAV: Big Ulm 1402/1/1  hour 8"});
}

TEST_F(DiscoveryTest, ListingStopsAtASaveGameThatCannotBeOpened) {
    for (const char* name :
         {"DKSAVE1.SAV", "DKSAVE2.SAV", "DKSAVE3.SAV", "DKSAVE4.SAV", "DKSAVE5.SAV"})
        Write(name, {1995, 1, 1, 0, 0, 0});
    // All five files have one write time, so the listing keeps the directory's order and the third
    // name here is the third to be opened.
    const auto order = DirectoryOrder();
    ASSERT_EQ(order.size(), 5u);
    const std::string third = ".\\SAVES\\" + order[2];
    std::vector<std::string> opened;
    // The function is asked about each path about to be opened, so the record shows how far the
    // listing got.
    crt::SetOpenFailureForTests([&](std::string_view path) {
        opened.emplace_back(path);
        return path == third;
    });

    QuestList list;
    EXPECT_FALSE(ListSaveGames(list));
    // The lines made before the failure stay in the list although the call returns false.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], " DKSAVE" + SuffixOf(order[0]) + ".SAV: " + order[0] + "  1400/1/1  hour 0");
    EXPECT_EQ(list[1], " DKSAVE" + SuffixOf(order[1]) + ".SAV: " + order[1] + "  1400/1/1  hour 0");
    EXPECT_EQ(LastError(), "Couldn't open \"" + third + "\".");
    EXPECT_EQ(opened.size(), 3u);  // nothing after the failing one is looked at
}

TEST_F(DiscoveryTest, FindingTheNewestOpensNoFile) {
    Write("DKSAVE1.SAV", {1995, 1, 1, 0, 0, 0});
    // Every open would fail, so the result can come only from the names and times in the
    // directory.
    crt::SetOpenFailureForTests([](std::string_view) { return true; });
    SaveSuffix suffix;
    EXPECT_TRUE(FindNewestSave(suffix));
    EXPECT_EQ(suffix, "1");
}

}  // namespace
