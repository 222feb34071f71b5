// Game directories made for the finder's tests, below a temporary home that holds the settings.
#pragma once

#include "core/game_finder.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

inline void MakeFile(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

inline void MakeGameDirectory(const std::filesystem::path& dir,
                              const char* itemList = "darkland.lst", const char* saves = "SAVES") {
    MakeFile(dir / itemList);
    std::filesystem::create_directories(dir / saves);
}

// Runs a test in a current directory that is no game directory, below the temporary home.
class GameFinder : public testing::Test {
protected:
    GameFinder() : previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(home_.root() / "elsewhere");
        std::filesystem::current_path(home_.root() / "elsewhere");
    }
    ~GameFinder() override { std::filesystem::current_path(previous_); }

    std::filesystem::path Home() const { return home_.root(); }

private:
    TemporaryHome home_;
    std::filesystem::path previous_;
};
