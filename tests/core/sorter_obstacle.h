// A save that cannot be deleted, at each place of the search order: the sort refuses before the
// first copy, naming the save, and SAVES and the game directory stay as they were.
#pragma once

#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/dir_search.h"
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

// For the first, a middle and the last save that the directory yields.
inline void ExpectEveryObstacleRefusedByName(const std::vector<Obstacle>& obstacles) {
    for (const Obstacle& obstacle : obstacles) {
        for (const std::size_t position : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << obstacle.what << ", file " << position);
            SorterGame game;
            for (const char* name : {"DKSAVE1.SAV", "DKSAVE2.SAV", "DKSAVE3.SAV"})
                game.Save(name, std::string("bytes of ") + name, LocalTime(2024, 3, 1, 10, 0));
            const std::vector<crt::FoundFile> order = crt::FindFiles(".\\SAVES\\DKSAVE*.SAV");
            const std::string name = order.at(position == 2 ? order.size() - 1 : position).name;
            const FolderImage saves = ImageOf(game.saves());
            const FolderImage scratch = ImageOf(game.root());
            std::shared_ptr<void> held = obstacle.make(game, game.saves() / name);
            ASSERT_TRUE(held) << "the scratch folder's disk or this system refuses it";

            EXPECT_FALSE(SortSaveGames());
            held.reset();
            EXPECT_EQ(LastError(), "Can't sort: .\\SAVES\\" + name +
                                       " cannot be deleted and written again: " + obstacle.reason +
                                       ".");
            EXPECT_EQ(ImageOf(game.saves()), saves);
            EXPECT_EQ(ImageOf(game.root()), scratch);
        }
    }
}
