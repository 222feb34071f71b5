// Every way a sort can break off: a command failing at each point, and saves changing under a
// running sort. No save game may be lost or damaged.
#include "core/last_error.h"
#include "core/sorter.h"
#include "sorter_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const FolderImage& folder) {
    std::vector<std::string> names;
    for (const auto& entry : folder)
        names.push_back(entry.first);
    return names;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Where the sort's steps leave the files when the command of `line` fails. While every
// original stands, the copies are mere duplicates and are gone.
void ExpectFilesStandAsAfterFailing(const std::string& line, const FolderImage& originals,
                                    const SorterGame& game) {
    const FolderImage saves = Family(ImageOf(game.saves()));
    const FolderImage scratch = Family(ImageOf(game.root()));
    if (line == kCopyOut) {
        EXPECT_EQ(saves, originals);
        EXPECT_EQ(scratch, FolderImage{});
    } else if (line == kDeleteSaves) {
        EXPECT_EQ(scratch, saves == originals ? FolderImage{} : originals);
        EXPECT_TRUE(Includes(originals, saves));
    } else if (line == kDeleteScratch) {
        EXPECT_EQ(saves, originals);
    } else {
        const auto failed = std::find_if(kSorted.begin(), kSorted.end(), [&](const auto& name) {
            return line == "COPY .\\" + name + " .\\SAVES\\" + name + " > NUL";
        });
        ASSERT_NE(failed, kSorted.end()) << line;
        EXPECT_EQ(Names(saves), Sorted({kSorted.begin(), failed}));
        EXPECT_EQ(scratch, originals);
    }
}

std::string MessageFor(const std::string& line) {
    if (line == kCopyOut)
        return kCannotCopy;
    if (line == kDeleteSaves || line == kDeleteScratch)
        return kCannotRemove;
    return kCannotCopy + "\n(command: " + line + ")";
}

TEST(SorterFaultTest, FailingAnyPointOfAnyCommandLosesNothing) {
    const int points = PointsOfACleanRun();
    ASSERT_EQ(points, 31);  // 4 files: copy-out 9, delete 5, copy-back 4 x 3, clean-up 5
    for (int target = 0; target < points; ++target) {
        SCOPED_TRACE(testing::Message() << "failing point " << target);
        SorterGame game;
        MakeGame(game);
        const FolderImage originals = Family(ImageOf(game.saves()));
        PointCounter counter(target);
        crt::SetCommandFaultForTests(
            [&](const crt::CommandEvent& e) { return counter.Reached(e); });

        EXPECT_FALSE(SortSaveGames());
        EXPECT_EQ(LastError(), MessageFor(counter.line()));
        ExpectFilesStandAsAfterFailing(counter.line(), originals, game);
        ExpectEverySaveRecoverable(originals, game);
        ExpectNoSaveDamaged(originals, game);
        EXPECT_FALSE(HasTemporary(ImageOf(game.saves())));
        EXPECT_FALSE(HasTemporary(ImageOf(game.root())));
        ExpectNextRunIsSafe(originals, game);
    }
}

// Changes made by another program while the copy-out runs, before anything is deleted. While
// every original still stands as recorded, the intact copies are mere duplicates and go.
struct Interference {
    const char* what;
    void (*act)(const SorterGame& game, const std::string& copying);
    bool originalsStand;
};

TEST(SorterFaultTest, DeletesNothingWhenCopiesOrSavesChangeDuringTheSort) {
    const Interference cases[] = {
        {"a copy vanishes",
         [](const SorterGame& game, const std::string& copying) {
             for (const std::string& name : kSorted)
                 if (name != copying)
                     std::filesystem::remove(game.root() / name);
         },
         true},
        {"a copy is cut short",
         [](const SorterGame& game, const std::string& copying) {
             for (const std::string& name : kSorted)
                 if (name != copying && std::filesystem::exists(game.root() / name))
                     std::filesystem::resize_file(game.root() / name, 1);
         },
         true},
        {"the game writes a new save",
         [](const SorterGame& game, const std::string&) {
             game.Save("DKSAVE9.SAV", "new", LocalTime(2024, 3, 9, 9, 0));
         },
         true},
        {"the game overwrites a save",
         [](const SorterGame& game, const std::string&) {
             game.Save("DKSAVE3.SAV", "three, later", LocalTime(2024, 3, 9, 9, 0));
         },
         false},
    };
    for (const Interference& c : cases) {
        SCOPED_TRACE(c.what);
        SorterGame game;
        MakeGame(game);
        const FolderImage originals = Family(ImageOf(game.saves()));
        std::vector<std::string> lines;
        int renames = 0;
        FolderImage interfered;
        crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
            if (e.point == crt::CommandPoint::Line)
                lines.emplace_back(e.line);
            // The last copy is ready to take its name; the others already stand.
            if (e.point == crt::CommandPoint::Rename && ++renames == 4) {
                c.act(game, std::string(e.name));
                interfered = ImageOf(game.saves());
            }
            return false;
        });

        EXPECT_FALSE(SortSaveGames());
        EXPECT_EQ(LastError(), kCannotCopy);
        const std::vector<std::string> expected =
            c.originalsStand ? std::vector<std::string>{kCopyOut, kDeleteScratch}
                             : std::vector<std::string>{kCopyOut};
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(ImageOf(game.saves()), interfered);  // nothing deleted, nothing written
        const FolderImage scratch = Family(ImageOf(game.root()));
        if (c.originalsStand) {
            for (const auto& [name, image] : scratch)
                EXPECT_NE(image, originals.at(name)) << name << " is a duplicate left behind";
        } else {
            EXPECT_EQ(scratch, originals);
        }
    }
}

// The game saving while the sort runs: when the command of `line` reaches `point` for the file
// `at`, the game writes `name` into SAVES.
struct GameSaves {
    const char* what;
    std::string line;
    crt::CommandPoint point;
    std::string at;
    std::string name;
    std::string bytes;
    std::string message;  // empty where the sort still succeeds
};

std::string CopyBackLine(const std::string& name) {
    return "COPY .\\" + name + " .\\SAVES\\" + name + " > NUL";
}

TEST(SorterFaultTest, ASaveTheGameWritesDuringTheSortSurvivesWithEveryOther) {
    const GameSaves cases[] = {
        {"copy-back meets the name it is about to give", CopyBackLine("DKSAVE2.SAV"),
         crt::CommandPoint::Rename, "DKSAVE2.SAV", "DKSAVE2.SAV", "saved during the sort",
         kCannotCopy + "\n(command: " + CopyBackLine("DKSAVE2.SAV") + ")"},
        {"copy-back later meets a name the game wrote", CopyBackLine("DKSAVE2.SAV"),
         crt::CommandPoint::File, "DKSAVE2.SAV", "DKSAVE1.SAV", "saved during the sort",
         kCannotCopy + "\n(command: " + CopyBackLine("DKSAVE1.SAV") + ")"},
        {"a new name during copy-back is kept beside the sorted ones", CopyBackLine("DKSAVE2.SAV"),
         crt::CommandPoint::Rename, "DKSAVE2.SAV", "DKSAVE9.SAV", "saved during the sort", ""},
        {"the delete meets a save rewritten, same size, later time", kDeleteSaves,
         crt::CommandPoint::File, "DKSAVE3.SAV", "DKSAVE3.SAV", "THREE", kCannotRemove},
        {"a new name during the delete is kept beside the sorted ones", kDeleteSaves,
         crt::CommandPoint::File, "DKSAVE3.SAV", "DKSAVE9.SAV", "saved during the sort", ""},
    };
    for (const GameSaves& c : cases) {
        SCOPED_TRACE(c.what);
        SorterGame game;
        MakeGame(game);
        const FolderImage originals = Family(ImageOf(game.saves()));
        FolderImage written;
        crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
            if (e.line == c.line && e.point == c.point && e.name == c.at && written.empty()) {
                game.Save(c.name, c.bytes, LocalTime(2024, 3, 9, 9, 0));
                written[c.name] = ImageOf(game.saves()).at(c.name);
            }
            return false;
        });

        EXPECT_EQ(SortSaveGames(), c.message.empty());
        ASSERT_EQ(written.size(), 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(LastError(), c.message);
        }
        EXPECT_TRUE(Includes(ImageOf(game.saves()), written));
        ExpectEverySaveRecoverable(originals, game);
    }
}

// The game saves at one moment of the sort, every moment in turn: rewriting a save, or writing
// one under a new name. The save it wrote survives, and so does every original but one the game
// itself overwrote where it stood in SAVES, as it would have without a sort.
TEST(SorterFaultTest, AtEveryMomentASaveTheGameWritesSurvivesWithEveryOther) {
    const int moments = PointsOfACleanRun();
    for (const std::string name : {"DKSAVE3.SAV", "DKSAVE9.SAV"}) {
        for (int moment = 0; moment < moments; ++moment) {
            SCOPED_TRACE(testing::Message() << name << " written at moment " << moment);
            SorterGame game;
            MakeGame(game);
            const FolderImage originals = Family(ImageOf(game.saves()));
            FolderImage survivors = originals;
            FolderImage written;
            PointCounter counter(moment);
            crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
                if (!counter.Reached(e))
                    return false;
                const auto original = originals.find(name);
                if (original != originals.end() && Includes(ImageOf(game.saves()), {*original}))
                    survivors.erase(name);
                game.Save(name, "saved during the sort", LocalTime(2024, 3, 9, 9, 0));
                written[name] = ImageOf(game.saves()).at(name);
                return false;
            });
            SortSaveGames();
            crt::SetCommandFaultForTests(nullptr);
            ASSERT_EQ(written.size(), 1u);
            ExpectEverySaveRecoverable(survivors, game);
            ExpectEverySaveRecoverable(written, game);
        }
    }
}

}  // namespace
