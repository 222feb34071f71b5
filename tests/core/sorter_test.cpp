// SortSaveGames end to end in a temporary game directory: order, refusals and their messages.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/testing/stand_ins.h"
#include "sorter_game.h"
#include "tests/support/sparse_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace core;

namespace {

// The tests compare these texts whole with the lines CommandLog records, so a changed space or
// redirection in the sorter fails them. The first three take the family by wildcard, in one
// command each; only the copy-back goes file by file.
const std::string kCopyOut = "COPY .\\SAVES\\DKSAVE*.??V > NUL";
const std::string kDeleteSaves = "DEL .\\SAVES\\DKSAVE*.??V > NUL";
const std::string kDeleteScratch = "DEL .\\DKSAVE*.??V > NUL";
const std::string kNoSaveGames = "No save games found in directory .\\SAVES\\\n";
const std::string kCannotCopy = "Unable to invoke command interpreter to copy files.";

// One command for each save is what lets the sort choose the order in which the saves are written
// anew.
std::string CopyBack(const std::string& name) {
    return "COPY .\\" + name + " .\\SAVES\\" + name + " > NUL";
}

// Two characters after DKSAVE, so that every name stays within eight.
std::string SlotName(int slot) {
    // Base 36 in two digits: slot 0 gives DKSAVE00.SAV, 37 gives DKSAVE11.SAV and 199 gives
    // DKSAVE5J.SAV (199 = 5 * 36 + 19). The slot must lie between 0 and 1295, or the first index
    // runs past the digits.
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::string("DKSAVE") + digits[slot / 36] + digits[slot % 36] + ".SAV";
}

// The day is one of March 2024 and the hour is local time, on the full hour.
struct Dated {
    const char* name;
    int day;
    int hour;
};

// The files are listed in the order they are written, which need not be the order expected back.
struct OrderCase {
    const char* what;
    std::vector<Dated> files;
    std::vector<std::string> order;  // of the copy-back commands
};

// Each case checks both the commands run and the folders left behind, since a right order alone
// would not show a save damaged on its way out and back.
TEST(SorterTest, CopiesBackNewestFirstAndKeepsEverySaveIntact) {
    // In the first case DKSAVE2 at 9:00 on the 2nd comes before DKSAVE3 at 12:00 on the 1st, so
    // the hour decides only within a day. Names keep their own case in the commands, as
    // dksave2.xyv shows.
    const OrderCase cases[] = {
        {"date before time",
         {{"DKSAVE1.SAV", 1, 10}, {"DKSAVE2.SAV", 2, 9}, {"DKSAVE3.SAV", 1, 12}},
         {"DKSAVE2.SAV", "DKSAVE3.SAV", "DKSAVE1.SAV"}},
        {"equal stamps: the name ranked higher first",
         {{"DKSAVE1.SAV", 1, 10}, {"DKSAVE2.SAV", 1, 10}},
         {"DKSAVE2.SAV", "DKSAVE1.SAV"}},
        {"a single file", {{"DKSAVE7.SAV", 3, 8}}, {"DKSAVE7.SAV"}},
        {"the whole family, not only .SAV",
         {{"DKSAVE1.SAV", 1, 10}, {"DKSAVE1.GMV", 4, 10}, {"dksave2.xyv", 2, 10}},
         {"DKSAVE1.GMV", "dksave2.xyv", "DKSAVE1.SAV"}},
        {"DOS names that a shell would act on",
         {{"DKSAVE$(.SAV", 1, 10}, {"DKSAVE`&.SAV", 2, 10}, {"DKSAVE'{.SAV", 3, 10}},
         {"DKSAVE'{.SAV", "DKSAVE`&.SAV", "DKSAVE$(.SAV"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        SorterGame game;
        for (const Dated& file : c.files)
            game.Save(file.name, std::string("bytes of ") + file.name,
                      LocalTime(2024, 3, file.day, file.hour, 0));
        // Dated the 5th, this is newer than every file of the cases, so a sorter that took it for
        // a save would copy it back first and fail the comparison.
        game.Save("DKSAVE1.TXT", "not in the family", LocalTime(2024, 3, 5, 0, 0));
        const FolderImage before = ImageOf(game.saves());

        // Declared after the game, the log is destroyed before it in each round, and it takes its
        // hook away with it.
        CommandLog log;
        ASSERT_TRUE(SortSaveGames()) << LastError();

        // The copy-out has to come before the delete, and the scratch copies may go only after the
        // last copy-back, because between the two deletes they are what the saves are restored
        // from.
        std::vector<std::string> expected = {kCopyOut, kDeleteSaves};
        for (const std::string& name : c.order)
            expected.push_back(CopyBack(name));
        expected.push_back(kDeleteScratch);
        EXPECT_EQ(log.lines, expected);
        // Write sets the times a quarter of a second past the full second, so a copy that kept
        // only DOS stamps would show here.
        EXPECT_EQ(ImageOf(game.saves()), before);        // same names, bytes and times
        // The SAVES folder itself stands in the root, yet the image is expected empty: folders do
        // not count in it.
        EXPECT_EQ(ImageOf(game.root()), FolderImage{});  // no scratch copy, no temporary
    }
}

// A missing folder and one without a file of the family give the same message.
TEST(SorterTest, EmptyOrMissingSaveDirectoryRunsNoCommand) {
    for (const bool missing : {false, true}) {
        SorterGame game;
        game.Write("DARKLAND.LST", "items", LocalTime(2024, 3, 1, 10, 0));
        if (missing)
            std::filesystem::remove(game.saves());
        else
            game.Save("DKSAVE1.TXT", "not in the family", LocalTime(2024, 3, 1, 10, 0));
        CommandLog log;
        EXPECT_FALSE(SortSaveGames());
        EXPECT_EQ(LastError(), kNoSaveGames);
        EXPECT_TRUE(log.lines.empty());
    }
}

// The free bytes are the product of the three figures in space, and needed is the total the
// message must name.
struct SpaceCase {
    crt::FreeSpace space;
    bool enough;
    std::int64_t needed;  // shown when refused
};

// The margin is 2048 bytes: 4000 + 2048 = 6048, or 4096 + 2048 = 6144 with clusters of 1024. Both
// limits are strict, so 6 clusters of 1024 are refused and 7 pass. When the sectors figure reports
// failure, the need shown is 6048, with no rounding up to clusters; when the figure is unknown,
// the sort goes ahead.
TEST(SorterTest, NeedsMoreFreeClustersThanFilesAndMoreBytesThanTheirClustersPlusMargin) {
    // Sizes 1000 and 3000: in clusters of 1 or 4 bytes 4000 bytes, so 6048 are needed.
    const SpaceCase cases[] = {
        {{6048, 1, 1}, false, 6048},  // exactly the bytes needed
        {{6049, 1, 1}, true, 0},      // one more
        {{1512, 4, 1}, false, 6048},  // the product counts, 1512 * 4 = 6048
        {{1513, 4, 1}, true, 0},
        // Clusters of 1024 bytes: the files take 1024 + 3072, so 6144 are needed.
        {{6, 2, 512}, false, 6144},
        {{7, 2, 512}, true, 0},
        {{2, 1, 1u << 30}, false, 2147485696},  // as many free clusters as files
        {{3, 1, 1u << 30}, true, 0},
        {{1000000, crt::kFreeSpaceFailed, 512}, false, 6048},
        {{4000000000u, 64, 4096}, true, 0},         // a product far beyond 32 bits
        {{0, crt::kFreeSpaceUnknown, 0}, true, 0},  // a file system that tells no figure
    };
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.space.freeClusters << " x " << c.space.sectorsPerCluster << " x "
                     << c.space.bytesPerSector);
        SorterGame game;
        game.Save("DKSAVE1.SAV", std::string(1000, '1'), LocalTime(2024, 3, 1, 10, 0));
        game.Save("DKSAVE2.SAV", std::string(3000, '2'), LocalTime(2024, 3, 2, 10, 0));
        const FolderImage before = ImageOf(game.saves());
        // The lambda refers to the current case, which outlives the game; the game's destructor
        // removes the hook at the end of the round.
        crt::SetFreeSpaceForTests([&] { return c.space; });
        CommandLog log;

        EXPECT_EQ(SortSaveGames(), c.enough);
        if (c.enough)
            continue;
        EXPECT_EQ(LastError(), "Not enough disk space to sort.\n(" + std::to_string(c.needed) +
                                   " bytes are needed)");
        // The space check comes before the first command, so a refusal has nothing to undo.
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(ImageOf(game.saves()), before);
    }
}

// Two files of 1610612736 bytes make 3221225472, and the margin brings that to 3221227520. In a
// signed 32-bit sum the total would turn negative and seem to fit.
TEST(SorterTest, TotalBeyondTwoGigabytesDoesNotWrapIntoASmallNeed) {
    SorterGame game;
    for (const char* name : {"DKSAVE1.SAV", "DKSAVE2.SAV"}) {
        game.Save(name, "", LocalTime(2024, 3, 1, 10, 0));
        // Sparse: 1.5 GiB each without using the disk.
        ResizeSparsely(game.saves() / name, 1610612736);
    }
    // A thousand free clusters are plenty for two files, so only the byte count can refuse here.
    crt::SetFreeSpaceForTests([] { return crt::FreeSpace{1000, 1, 1u << 20}; });  // ~1 GiB
    CommandLog log;
    EXPECT_FALSE(SortSaveGames());
    EXPECT_EQ(LastError(), "Not enough disk space to sort.\n(3221227520 bytes are needed)");
    EXPECT_TRUE(log.lines.empty());
}

TEST(SorterTest, RefusesWhenTheGameDirectoryAlreadyHoldsSaveFiles) {
    // The first name also exists in SAVES with other bytes, the second exists nowhere else and is
    // in lower case; either must stop the sort.
    for (const char* leftover : {"DKSAVE1.SAV", "dksave9.gmv"}) {
        SorterGame game;
        game.Save("DKSAVE1.SAV", "in SAVES", LocalTime(2024, 3, 1, 10, 0));
        game.Write(leftover, "left in the game directory", LocalTime(2024, 2, 1, 10, 0));
        const FolderImage saves = ImageOf(game.saves());
        const FolderImage scratch = ImageOf(game.root());
        CommandLog log;

        EXPECT_FALSE(SortSaveGames());
        EXPECT_EQ(LastError(),
                  "Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
                  "These may be your only copies of those save games: copy any that are "
                  "missing back into .\\SAVES\\ first, then move them away and sort again.");
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(ImageOf(game.saves()), saves);
        // The closing wildcard delete would take such a leftover along, so it must be found before
        // anything runs.
        EXPECT_EQ(ImageOf(game.root()), scratch);
    }
}

// A folder of a save's name in the game directory makes its copy fail: the message names it,
// not the command interpreter, and nothing is deleted.
TEST(SorterTest, AFolderNamedLikeASaveInTheGameDirectoryIsNamed) {
    SorterGame game;
    game.Save("DKSAVE1.SAV", "one", LocalTime(2024, 3, 1, 10, 0));
    game.Save("DKSAVE2.SAV", "two", LocalTime(2024, 3, 2, 10, 0));
    // The check for leftover save files passes over a folder, so the sort gets as far as the copy.
    std::filesystem::create_directory(game.root() / "DKSAVE2.SAV");
    const FolderImage saves = ImageOf(game.saves());
    EXPECT_FALSE(SortSaveGames());
    EXPECT_EQ(LastError(),
              "Can't sort: .\\SAVES\\DKSAVE2.SAV could not be copied to .\\DKSAVE2.SAV: "
              "its name is taken by a folder, a link or another file.\n"
              "Every save game is still in .\\SAVES\\.");
    EXPECT_EQ(ImageOf(game.saves()), saves);
    // Any copy made before the failure must be gone again, or the next sort would be refused
    // because of it.
    EXPECT_EQ(ImageOf(game.root()), FolderImage{});
    EXPECT_TRUE(std::filesystem::is_directory(game.root() / "DKSAVE2.SAV"));
}

TEST(SorterTest, OtherFilesInTheGameDirectoryDoNotStandInTheWay) {
    SorterGame game;
    game.Save("DKSAVE1.SAV", "save", LocalTime(2024, 3, 1, 10, 0));
    game.Write("DARKLAND.LST", "items", LocalTime(2024, 3, 1, 10, 0));
    // It shares its stem with the save, but its extension does not end in V, so neither the check
    // nor the closing delete touches it.
    game.Write("DKSAVE1.TXT", "notes", LocalTime(2024, 3, 1, 10, 0));
    const FolderImage scratch = ImageOf(game.root());
    EXPECT_TRUE(SortSaveGames()) << LastError();
    EXPECT_EQ(ImageOf(game.root()), scratch);
}

TEST(SorterTest, TwoHundredFilesAreSortedButOneMoreIsRefused) {
    SorterGame game;
    // Minutes 0 to 199 in a scrambled order (7919 is prime to 200): every stamp differs.
    std::vector<std::pair<int, std::string>> byMinute;
    for (int i = 0; i < 200; ++i) {
        const std::string name = SlotName(i);
        // Slot 1 gets minute 119 and slot 2 minute 38, so neither the order of names nor that of
        // writing gives the expected result by chance.
        const int minute = i * 7919 % 200;
        game.Save(name, std::to_string(i), LocalTime(2024, 1, 1, 0, 0) + 60 * minute);
        byMinute.emplace_back(minute, name);
    }
    // Sorting through reverse iterators leaves the greatest minute first, that is, the newest
    // save.
    std::sort(byMinute.rbegin(), byMinute.rend());
    std::vector<std::string> expected = {kCopyOut, kDeleteSaves};
    for (const auto& [minute, name] : byMinute)
        expected.push_back(CopyBack(name));
    expected.push_back(kDeleteScratch);
    FolderImage before = ImageOf(game.saves());
    {
        // The block ends this log and clears its hook before the second log below sets its own.
        CommandLog log;
        ASSERT_TRUE(SortSaveGames()) << LastError();
        EXPECT_EQ(log.lines, expected);
    }
    EXPECT_EQ(ImageOf(game.saves()), before);

    // The 201st file, DKSAVE5K.SAV, has a valid name, so only the count can be the reason for the
    // refusal.
    game.Save(SlotName(200), "one too many", LocalTime(2024, 3, 1, 10, 0));
    before = ImageOf(game.saves());
    CommandLog log;
    EXPECT_FALSE(SortSaveGames());
    EXPECT_EQ(LastError(), "Can't sort: more than 200 save files in .\\SAVES\\");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ImageOf(game.saves()), before);
}

// The names match the family's wildcard but break the DOS rules by a stem of nine characters, a
// space, a plus sign, a semicolon or bytes beyond ASCII.
TEST(SorterTest, RefusesANameThatIsNotADosFileName) {
    for (const std::string name :
         {"DKSAVE123.SAV", "DKSAVE 1.SAV", "DKSAVE1+.SAV", "DKSAVE;rm.SAV", "DKSAVE\xc3\xa9.SAV"}) {
        SorterGame game;
        // A valid save stands beside the odd one: a single bad name stops the whole sort, and the
        // good save is not moved either.
        game.Save("DKSAVE1.SAV", "fine", LocalTime(2024, 3, 1, 10, 0));
        game.Save(name, "odd", LocalTime(2024, 3, 2, 10, 0));
        const FolderImage before = ImageOf(game.saves());
        CommandLog log;
        EXPECT_FALSE(SortSaveGames()) << name;
        EXPECT_EQ(LastError(), "Can't sort: .\\SAVES\\" + name + " is not a DOS file name.");
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(ImageOf(game.saves()), before);
    }
}

TEST(SorterTest, CommandLinesAreThoseASortRunsAndChangeNothing) {
    SorterGame game;
    game.Save("DKSAVE1.SAV", "one", LocalTime(2024, 3, 1, 10, 0));
    game.Save("DKSAVE2.SAV", "two", LocalTime(2024, 3, 2, 9, 0));
    game.Save("DKSAVE3.SAV", "three", LocalTime(2024, 3, 1, 12, 0));
    const FolderImage saves = ImageOf(game.saves());
    std::vector<std::string> lines;
    // This fills the list without running anything, and the real sort below must then record
    // exactly the same lines.
    ASSERT_TRUE(SortCommandLines(lines)) << LastError();
    EXPECT_EQ(ImageOf(game.saves()), saves);
    EXPECT_EQ(ImageOf(game.root()), FolderImage{});

    CommandLog log;
    ASSERT_TRUE(SortSaveGames()) << LastError();
    EXPECT_EQ(lines, log.lines);

    // The listing makes the same check for leftovers as the sort, so it gives no commands for a
    // sort that would be refused.
    game.Write("DKSAVE1.SAV", "in the way", LocalTime(2024, 2, 1, 10, 0));
    EXPECT_FALSE(SortCommandLines(lines));
    EXPECT_EQ(LastError().substr(0, 11), "Can't sort:");
}

TEST(SorterTest, ClearsTheTemporariesOfCopiesCutOffButNothingLikeThem) {
    SorterGame game;
    game.Save("DKSAVE1.SAV", "save", LocalTime(2024, 3, 1, 10, 0));
    const FolderImage saves = ImageOf(game.saves());
    // A temporary's name is ZARVIK, two digits or capital letters, and .TMP; both the game
    // directory and SAVES are cleared of them.
    for (const char* leftover : {"ZARVIK00.TMP", "SAVES/ZARVIKZ9.TMP"})
        game.Write(leftover, "part of a copy", LocalTime(2024, 3, 1, 10, 0));
    // Each name misses that pattern in one way: one character too few, one too many, lower case,
    // another extension, or an underscore among the two characters.
    const char* const kept[] = {"ZARVIK0.TMP", "ZARVIK000.TMP", "zarvik01.tmp", "ZARVIK00.TXT",
                                "SAVES/ZARVIK_0.TMP"};
    for (const char* name : kept)
        game.Write(name, "the player's own", LocalTime(2024, 3, 1, 10, 0));
    std::filesystem::create_directory(game.root() / "ZARVIK11.TMP");

    ASSERT_TRUE(SortSaveGames()) << LastError();
    // The one file more is ZARVIK_0.TMP; the image was taken before any of the temporaries were
    // written.
    EXPECT_EQ(ImageOf(game.saves()).size(), saves.size() + 1);
    EXPECT_TRUE(Includes(ImageOf(game.saves()), saves));
    // Four of the five kept names lie in the game directory, and the folder ZARVIK11.TMP is not
    // counted, hence its own check below.
    EXPECT_EQ(ImageOf(game.root()).size(), 4u);
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(game.root() / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(game.root() / "ZARVIK11.TMP"));
}

}  // namespace
