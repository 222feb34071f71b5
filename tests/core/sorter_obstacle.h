// A save that cannot be deleted, at each place of the search order: the sort refuses before the
// first copy, naming the save, and SAVES and the game directory stay as they were.
#pragma once

#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/core/sorter_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Makes the save at the path impossible to delete as long as what it gives lives; null when it
// cannot.
using Obstruct =
    std::function<std::shared_ptr<void>(const SorterGame& game, const std::filesystem::path&)>;

struct Obstacle {
    const char* what;
    std::string reason;  // as the refusal says it
    Obstruct make;
};

// One that the sort meets only after its checks: `prepare` before the sort, if given, leaves the
// save as it was recorded; `make` when the delete begins.
struct MidwayObstacle {
    const char* what;
    std::string reason;  // as the failed delete says it
    std::function<void(const SorterGame& game, const std::filesystem::path&)> prepare;
    Obstruct make;
};

// Three saves in the game, and the name of the one at `position` (0, 1 or 2) of the order the
// directory yields them in.
inline std::string ThreeSavesAndOneAt(const SorterGame& game, std::size_t position) {
    for (const char* name : {"DKSAVE1.SAV", "DKSAVE2.SAV", "DKSAVE3.SAV"})
        game.Save(name, std::string("bytes of ") + name, LocalTime(2024, 3, 1, 10, 0));
    return crt::FindFiles(".\\SAVES\\DKSAVE*.SAV").at(position).name;
}

// For the first, a middle and the last save that the directory yields.
inline void ExpectEveryObstacleRefusedByName(const std::vector<Obstacle>& obstacles) {
    for (const Obstacle& obstacle : obstacles) {
        for (const std::size_t position : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << obstacle.what << ", file " << position);
            SorterGame game;
            const std::string name = ThreeSavesAndOneAt(game, position);
            const FolderImage saves = ImageOf(game.saves());
            const FolderImage scratch = ImageOf(game.root());
            std::shared_ptr<void> held = obstacle.make(game, game.saves() / name);
            ASSERT_TRUE(held) << "the scratch folder's disk or this system refuses it";

            EXPECT_FALSE(core::SortSaveGames());
            held.reset();
            EXPECT_EQ(core::LastError(),
                      "Can't sort: .\\SAVES\\" + name +
                          " cannot be deleted and written again: " + obstacle.reason + ".");
            EXPECT_EQ(ImageOf(game.saves()), saves);
            EXPECT_EQ(ImageOf(game.root()), scratch);
        }
    }
}

// An obstacle put in place only once the sort has checked every save, as the game or a virus
// scanner may: the delete fails at that save for real, and the sort puts back every save it had
// deleted before saying which failed.
inline void ExpectEveryObstacleMetMidwayPutBack(const std::vector<MidwayObstacle>& obstacles) {
    for (const MidwayObstacle& obstacle : obstacles) {
        for (const std::size_t position : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << obstacle.what << " midway, file " << position);
            SorterGame game;
            const std::string name = ThreeSavesAndOneAt(game, position);
            if (obstacle.prepare)
                obstacle.prepare(game, game.saves() / name);
            const FolderImage saves = ImageOf(game.saves());
            const FolderImage scratch = ImageOf(game.root());
            std::shared_ptr<void> held;
            crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
                if (event.line == "DEL .\\SAVES\\DKSAVE*.??V > NUL" && !held)
                    held = obstacle.make(game, game.saves() / name);
                return false;
            });

            EXPECT_FALSE(core::SortSaveGames());
            crt::SetCommandFaultForTests(nullptr);
            ASSERT_TRUE(held) << "the scratch folder's disk or this system refuses it";
            held.reset();
            EXPECT_EQ(core::LastError(),
                      "Can't sort: .\\SAVES\\" + name +
                          " could not be deleted: " + obstacle.reason + "." +
                          (position > 0 ? "\nEvery save game is in .\\SAVES\\ again." : ""));
            EXPECT_EQ(ImageOf(game.saves()), saves);
            EXPECT_EQ(ImageOf(game.root()), scratch);
        }
    }
}
