// Every way a sort can break off: a command failing at each point, and saves changing under a
// running sort. No save game may be lost or damaged, and a sort that cannot end puts the save
// folder back as it was.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/testing/stand_ins.h"
#include "sorter_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace core;

namespace {

const std::string kSystemError = "the system reported an error";

// What the sort says when its command failed at `at`. A line not carried out at all keeps the
// command interpreter's text; a file that failed is named. Once a save was deleted, the message
// ends saying that every save is back.
std::string MessageFor(const ReachedPoint& at) {
    const bool line = at.point == crt::CommandPoint::Line;
    if (at.line == kCopyOut)
        return line ? kCannotCopy
                    : "Can't sort: .\\SAVES\\" + at.name + " could not be copied to .\\" + at.name +
                          ": " + kSystemError + "." + kStillInSaves;
    if (at.line == kDeleteSaves)
        return line
                   ? kCannotRemove
                   : "Can't sort: .\\SAVES\\" + at.name + " could not be deleted: " + kSystemError +
                         "." + (at.filesBefore > 0 ? kAllPutBack : "");
    if (at.line == kDeleteScratch)
        return line ? kCannotRemove
                    : "The save games are sorted, but the copy .\\" + at.name +
                          " could not be deleted: " + kSystemError +
                          ".\nIts save game is in .\\SAVES\\; delete the copy before you sort "
                          "again.";
    return line ? kCannotCopy + "\n(command: " + at.line + ")" + kAllPutBack
                : "Can't sort: .\\" + at.name + " could not be copied back to .\\SAVES\\" +
                      at.name + ": " + kSystemError + "." + kAllPutBack;
}

TEST(SorterFaultTest, FailingAnyPointOfAnyCommandPutsEverySaveBack) {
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
        EXPECT_EQ(LastError(), MessageFor(counter.reached()));
        // Only the last step leaves copies: duplicates of saves that are back, sorted.
        EXPECT_EQ(Family(ImageOf(game.saves())), originals);
        const FolderImage scratch = Family(ImageOf(game.root()));
        if (counter.line() == kDeleteScratch)
            EXPECT_TRUE(Includes(originals, scratch));
        else
            EXPECT_EQ(scratch, FolderImage{});
        EXPECT_EQ(WithoutSortersOwn(ImageOf(game.saves())), ImageOf(game.saves()));
        EXPECT_EQ(WithoutSortersOwn(ImageOf(game.root())), ImageOf(game.root()));
        ExpectNextRunIsSafe(originals, game);
    }
}

// Changes made by another program while the copy-out runs, before anything is deleted: the sort
// stops before any delete, naming the file, and leaves no copy behind.
struct Interference {
    const char* what;
    void (*act)(const SorterGame& game, const std::string& copying);
    std::string message;  // "%s": the first copy of the sorted order that is not `copying`
};

std::string FirstOtherThan(const std::string& copying) {
    return *std::find_if(kSorted.begin(), kSorted.end(),
                         [&](const std::string& name) { return name != copying; });
}

TEST(SorterFaultTest, DeletesNothingWhenCopiesOrSavesChangeDuringTheSort) {
    const Interference cases[] = {
        {"a copy vanishes",
         [](const SorterGame& game, const std::string& copying) {
             for (const std::string& name : kSorted)
                 if (name != copying)
                     std::filesystem::remove(game.root() / name);
         },
         "Can't sort: the copy .\\%s does not read back as .\\SAVES\\%s."},
        {"a copy is cut short",
         [](const SorterGame& game, const std::string& copying) {
             for (const std::string& name : kSorted)
                 if (name != copying && std::filesystem::exists(game.root() / name))
                     std::filesystem::resize_file(game.root() / name, 1);
         },
         "Can't sort: the copy .\\%s does not read back as .\\SAVES\\%s."},
        {"the game writes a new save",
         [](const SorterGame& game, const std::string&) {
             game.Save("DKSAVE9.SAV", "new", LocalTime(2024, 3, 9, 9, 0));
         },
         "Can't sort: .\\SAVES\\DKSAVE9.SAV changed during the sort (is the game saving?)."},
        {"the game overwrites a save",
         [](const SorterGame& game, const std::string&) {
             game.Save("DKSAVE3.SAV", "three, later", LocalTime(2024, 3, 9, 9, 0));
         },
         "Can't sort: .\\SAVES\\DKSAVE3.SAV changed during the sort (is the game saving?)."},
    };
    for (const Interference& c : cases) {
        SCOPED_TRACE(c.what);
        SorterGame game;
        MakeGame(game);
        std::vector<std::string> lines;
        int renames = 0;
        std::string copying;
        FolderImage interfered;
        crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
            if (e.point == crt::CommandPoint::Line)
                lines.emplace_back(e.line);
            // The last copy is ready to take its name; the others already stand.
            if (e.point == crt::CommandPoint::Rename && ++renames == 4) {
                copying = e.name;
                c.act(game, copying);
                interfered = ImageOf(game.saves());
            }
            return false;
        });

        EXPECT_FALSE(SortSaveGames());
        std::string message = c.message;
        for (std::size_t at; (at = message.find("%s")) != std::string::npos;)
            message.replace(at, 2, FirstOtherThan(copying));
        EXPECT_EQ(LastError(), message);
        EXPECT_EQ(lines, std::vector<std::string>{kCopyOut});
        EXPECT_EQ(ImageOf(game.saves()), interfered);  // nothing deleted, nothing written
        EXPECT_EQ(Family(ImageOf(game.root())), FolderImage{});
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
    std::string message;  // its first line; empty where the sort still succeeds
    std::string left;     // the copy that then stays in the game directory, the only one left
};

std::string NameTaken(const std::string& name) {
    return "Can't sort: .\\" + name + " could not be copied back to .\\SAVES\\" + name +
           ": its name is taken by a folder, a link or another file.";
}

std::string OnlyInGameDirectory(const std::string& name) {
    return "\nEvery other save game is in .\\SAVES\\ again, but these are only in the game "
           "directory now: " +
           name + ". Copy them back into .\\SAVES\\ before you sort again.";
}

TEST(SorterFaultTest, ASaveTheGameWritesDuringTheSortSurvivesWithEveryOther) {
    const GameSaves cases[] = {
        {"copy-back meets the name it is about to give", CopyBackLine("DKSAVE2.SAV"),
         crt::CommandPoint::Rename, "DKSAVE2.SAV", "DKSAVE2.SAV", "saved during the sort",
         NameTaken("DKSAVE2.SAV"), "DKSAVE2.SAV"},
        {"copy-back later meets a name the game wrote", CopyBackLine("DKSAVE2.SAV"),
         crt::CommandPoint::File, "DKSAVE2.SAV", "DKSAVE1.SAV", "saved during the sort",
         NameTaken("DKSAVE1.SAV"), "DKSAVE1.SAV"},
        {"a new name during copy-back is kept beside the sorted ones", CopyBackLine("DKSAVE2.SAV"),
         crt::CommandPoint::Rename, "DKSAVE2.SAV", "DKSAVE9.SAV", "saved during the sort", "", ""},
        {"the delete meets a save rewritten, same size, later time", kDeleteSaves,
         crt::CommandPoint::File, "DKSAVE3.SAV", "DKSAVE3.SAV", "THREE",
         "Can't sort: .\\SAVES\\DKSAVE3.SAV changed during the sort (is the game saving?).", ""},
        {"a new name during the delete is kept beside the sorted ones", kDeleteSaves,
         crt::CommandPoint::File, "DKSAVE3.SAV", "DKSAVE9.SAV", "saved during the sort", "", ""},
    };
    for (const GameSaves& c : cases) {
        SCOPED_TRACE(c.what);
        SorterGame game;
        MakeGame(game);
        const FolderImage originals = Family(ImageOf(game.saves()));
        FolderImage written;
        bool standing = false;  // the save the game wrote over still stood in SAVES
        crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
            if (e.line == c.line && e.point == c.point && e.name == c.at && written.empty()) {
                standing = std::filesystem::exists(game.saves() / c.name);
                game.Save(c.name, c.bytes, LocalTime(2024, 3, 9, 9, 0));
                written[c.name] = ImageOf(game.saves()).at(c.name);
            }
            return false;
        });

        EXPECT_EQ(SortSaveGames(), c.message.empty());
        ASSERT_EQ(written.size(), 1u);
        if (!c.message.empty()) {
            const std::string tail = c.left.empty() ? kAllPutBack : OnlyInGameDirectory(c.left);
            EXPECT_TRUE(LastError() == c.message || LastError() == c.message + tail) << LastError();
        }
        EXPECT_TRUE(Includes(ImageOf(game.saves()), written));
        // Every other save is back in SAVES; one the game wrote over where it stood is the
        // game's to replace, as it would be without a sort.
        FolderImage others = originals;
        others.erase(c.name);
        EXPECT_TRUE(Includes(ImageOf(game.saves()), others));
        if (!standing && originals.contains(c.name)) {
            const FolderImage onlyCopy = {{c.name, originals.at(c.name)}};
            EXPECT_EQ(Family(ImageOf(game.root())), onlyCopy);
        } else {
            EXPECT_EQ(Family(ImageOf(game.root())), FolderImage{});
        }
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
