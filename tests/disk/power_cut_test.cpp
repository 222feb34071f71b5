// Power cuts, simulated by the crash layer: at every moment of a sort, failed or not, and after
// an export, what was synced holds every save game and the written file.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/file_write.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/disk/crash_layer.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

void MakeGame(const SorterGame& game) {
    game.Save("DKSAVE1.SAV", std::string(3000, '1'), LocalTime(2024, 3, 1, 10, 0));
    game.Save("DKSAVE2.SAV", std::string(70000, '2'), LocalTime(2024, 3, 2, 9, 0));
    game.Save("DKSAVE3.SAV", "three", LocalTime(2024, 3, 1, 12, 0));
    game.Save("DKSAVE0.GMV", "", LocalTime(2024, 3, 4, 8, 0));
}

// Counts the moments of a run, failing the command at the chosen one.
struct Moments {
    int count = 0;
    int failing = -1;
    std::string where;
};

// Each save stands whole on the disk somewhere, and no save's name, wherever it stands now,
// would come back holding other bytes.
void ExpectEverySaveWouldSurvive(const CrashLayer& disk, const SorterGame& game,
                                 const FolderImage& originals, const std::string& when) {
    for (const auto& [name, image] : originals) {
        EXPECT_TRUE(disk.WouldKeep(game.saves(), name, image) ||
                    disk.WouldKeep(game.root(), name, image))
            << name << " lost by a power cut " << when;
        for (const std::filesystem::path& folder : {game.saves(), game.root()}) {
            if (std::filesystem::exists(folder / name)) {
                EXPECT_TRUE(disk.HoldsSynced(folder / name, image))
                    << (folder / name) << " damaged by a power cut " << when;
            }
        }
    }
}

int MomentsOfASort(int failing) {
    SorterGame game;
    MakeGame(game);
    const FolderImage originals = ImageOf(game.saves());
    CrashLayer disk(game.root());
    Moments moments;
    moments.failing = failing;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        const std::string when = "at moment " + std::to_string(moments.count) + " (" +
                                 std::string(event.line) + " " + std::string(event.name) + ")";
        ExpectEverySaveWouldSurvive(disk, game, originals, when);
        return moments.count++ == failing;
    });
    EXPECT_EQ(SortSaveGames(), failing < 0) << LastError();
    ExpectEverySaveWouldSurvive(disk, game, originals, "after the sort");
    return moments.count;
}

TEST(PowerCutTest, AtEveryMomentOfASortEverySaveIsOnTheDisk) {
    const int moments = MomentsOfASort(-1);
    for (int failing = 0; failing < moments; ++failing) {
        SCOPED_TRACE(testing::Message() << "the command failing at moment " << failing);
        MomentsOfASort(failing);
    }
}

// Once sorted, both folders' names are on the disk as the sort left them: no copy would come
// back into the game directory, and every save stands in SAVES.
TEST(PowerCutTest, OnceSortedNoCopyWouldComeBack) {
    SorterGame game;
    MakeGame(game);
    const FolderImage originals = ImageOf(game.saves());
    CrashLayer disk(game.root());
    ASSERT_TRUE(SortSaveGames()) << LastError();
    for (const std::string& name : disk.SyncedNames(game.root()))
        EXPECT_FALSE(crt::MatchesDosPattern("DKSAVE*.??V", name)) << name << " would come back";
    for (const auto& [name, image] : originals)
        EXPECT_TRUE(disk.WouldKeep(game.saves(), name, image)) << name;
}

// A file system that reports a delete it did not do: the sort finds the save still there, stops
// and puts back every save it had deleted.
TEST(PowerCutTest, ADeleteReportedButNotDoneStopsTheSortAndPutsEverySaveBack) {
    SorterGame game;
    MakeGame(game);
    const FolderImage originals = ImageOf(game.saves());
    CrashLayer disk(game.root());
    disk.IgnoreRemovalOf("SAVES/DKSAVE3.SAV");
    EXPECT_FALSE(SortSaveGames());
    EXPECT_TRUE(
        LastError().starts_with("Can't sort: .\\SAVES\\DKSAVE3.SAV could not be deleted: the "
                                "system reported it deleted, but it is still there."))
        << LastError();
    EXPECT_EQ(ImageOf(game.saves()), originals);
    EXPECT_EQ(ImageOf(game.root()), FolderImage{});
}

TEST(PowerCutTest, AnExportIsOnTheDiskOnceWritten) {
    SorterGame folder;
    folder.Write("QUESTS.TXT", "the old list", LocalTime(2024, 3, 1, 10, 0));
    CrashLayer disk(folder.root());
    for (const char* name : {"QUESTS.TXT", "NEW.TXT"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(crt::WriteFileAtomically((folder.root() / name).string(), "the new list"),
                  crt::WriteResult::Written);
        EXPECT_TRUE(disk.WouldKeep(folder.root(), name, ImageOf(folder.root()).at(name)));
        EXPECT_EQ(ImageOf(folder.root()).at(name).bytes, "the new list");
    }
}

}  // namespace
