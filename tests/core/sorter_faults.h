// A sort broken off at a chosen point: the game it starts from, the counting of its points, and
// what every save must look like afterwards.
#pragma once

#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/copy_temporary.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/core/sorter_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline const std::string kCopyOut = "COPY .\\SAVES\\DKSAVE*.??V > NUL";
inline const std::string kDeleteSaves = "DEL .\\SAVES\\DKSAVE*.??V > NUL";
inline const std::string kDeleteScratch = "DEL .\\DKSAVE*.??V > NUL";
inline const std::string kCannotCopy = "Unable to invoke command interpreter to copy files.";
inline const std::string kCannotRemove = "Unable to invoke command interpreter to remove files.";
inline const std::string kScratchInTheWay =
    "Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
    "These may be your only copies of those save games: copy any that are missing back into "
    ".\\SAVES\\ first, then move them away and sort again.";
inline const std::string kStillInSaves = "\nEvery save game is still in .\\SAVES\\.";
inline const std::string kAllPutBack = "\nEvery save game is in .\\SAVES\\ again.";
inline const std::string kLockFile = "ZARVIK.LCK";

// The order a successful sort copies them back in, newest first.
inline const std::vector<std::string> kSorted = {"DKSAVE0.GMV", "DKSAVE2.SAV", "DKSAVE3.SAV",
                                                 "DKSAVE1.SAV"};

inline std::string CopyBackLine(const std::string& name) {
    return "COPY .\\" + name + " .\\SAVES\\" + name + " > NUL";
}

inline void MakeGame(const SorterGame& game) {
    game.Save("DKSAVE1.SAV", std::string(3000, '1'), LocalTime(2024, 3, 1, 10, 0));
    game.Save("DKSAVE2.SAV", std::string(70000, '2'), LocalTime(2024, 3, 2, 9, 0));
    game.Save("DKSAVE3.SAV", "three", LocalTime(2024, 3, 1, 12, 0));
    game.Save("DKSAVE0.GMV", "", LocalTime(2024, 3, 4, 8, 0));
    game.Save("DKSAVE1.TXT", "not in the family", LocalTime(2024, 3, 5, 0, 0));
    game.Write("DARKLAND.LST", "items", LocalTime(2024, 1, 1, 0, 0));
}

inline FolderImage Family(const FolderImage& folder) {
    FolderImage family;
    for (const auto& [name, image] : folder)
        if (crt::MatchesDosPattern("DKSAVE*.??V", name) && name.front() != '.')
            family[name] = image;
    return family;
}

// Any save file, wherever it stands, holds exactly what the original of its name held.
inline void ExpectNoSaveDamaged(const FolderImage& originals, const SorterGame& game) {
    for (const FolderImage& folder : {Family(ImageOf(game.saves())), Family(ImageOf(game.root()))})
        EXPECT_TRUE(Includes(originals, folder));
}

// One point of a run: the command's line, the point, its file, and how many files that command
// came to before it.
struct ReachedPoint {
    std::string line;
    crt::CommandPoint point = crt::CommandPoint::Line;
    std::string name;
    int filesBefore = 0;
};

// Fails (or acts at) the point numbered `target`, counting from 0 over one run.
class PointCounter {
public:
    explicit PointCounter(int target) : target_(target) {}
    bool Reached(const crt::CommandEvent& event) {
        if (event.line != current_)
            filesBefore_ = 0;
        current_ = event.line;
        const int filesBefore = filesBefore_;
        if (event.point == crt::CommandPoint::File)
            ++filesBefore_;
        if (count_++ != target_)
            return false;
        reached_ = {std::string(event.line), event.point, std::string(event.name), filesBefore};
        return true;
    }
    const ReachedPoint& reached() const { return reached_; }
    const std::string& line() const { return reached_.line; }
    int count() const { return count_; }

private:
    int target_;
    int count_ = 0;
    std::string current_;
    int filesBefore_ = 0;
    ReachedPoint reached_;
};

inline int PointsOfACleanRun() {
    SorterGame game;
    MakeGame(game);
    PointCounter counter(-1);
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) { return counter.Reached(e); });
    EXPECT_TRUE(core::SortSaveGames()) << core::LastError();
    return counter.count();
}

// The sorter's own files: the temporaries of its copies and its lock.
inline bool IsSortersOwn(const std::string& name) {
    return crt::IsCopyTemporaryName(name) || name == kLockFile;
}

inline bool HasTemporary(const FolderImage& folder) {
    return std::any_of(folder.begin(), folder.end(),
                       [](const auto& entry) { return crt::IsCopyTemporaryName(entry.first); });
}

inline FolderImage WithoutSortersOwn(FolderImage folder) {
    std::erase_if(folder, [](const auto& entry) { return IsSortersOwn(entry.first); });
    return folder;
}

// The run after a broken one must not wipe the copies it left: it refuses while any stands in
// the game directory, and otherwise sorts as usual. Either way it clears the temporaries of
// copies cut off by a kill, and nothing else.
inline void ExpectNextRunIsSafe(const FolderImage& originals, const SorterGame& game) {
    const FolderImage saves = WithoutSortersOwn(ImageOf(game.saves()));
    const FolderImage scratch = WithoutSortersOwn(ImageOf(game.root()));
    crt::SetCommandFaultForTests(nullptr);
    if (Family(scratch).empty()) {
        EXPECT_TRUE(core::SortSaveGames()) << core::LastError();
        EXPECT_EQ(Family(ImageOf(game.saves())), originals);
    } else {
        EXPECT_FALSE(core::SortSaveGames());
        EXPECT_EQ(core::LastError(), kScratchInTheWay);
        EXPECT_EQ(ImageOf(game.saves()), saves);
        EXPECT_EQ(ImageOf(game.root()), scratch);
    }
    for (const std::filesystem::path& folder : {game.saves(), game.root()})
        EXPECT_EQ(WithoutSortersOwn(ImageOf(folder)), ImageOf(folder)) << folder;
}
