// Entering the game directory at start, from a current directory elsewhere, with a home of
// the test's own where the settings are kept.
#pragma once

#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <filesystem>

class GameDirectoryStartTest : public testing::Test {
protected:
    GameDirectoryStartTest() : previous_(std::filesystem::current_path()) {
        game.WriteItemList(gamewriter::ExampleItems());
        game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
        std::filesystem::create_directories(elsewhere);
        std::filesystem::current_path(elsewhere);
    }
    ~GameDirectoryStartTest() override { std::filesystem::current_path(previous_); }

    std::filesystem::path Current() const { return std::filesystem::current_path(); }

    gamewriter::GameDirectory game;
    TemporaryHome home;
    const std::filesystem::path elsewhere = home.root() / "elsewhere";

private:
    std::filesystem::path previous_;
};
