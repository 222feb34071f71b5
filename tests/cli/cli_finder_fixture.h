// A game directory and, apart from it, a temporary home with a folder that is none, for the
// tests of zarvik-cli finding its game.
#pragma once

#include "tests/cli/run_cli.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class CliFinderTest : public testing::Test {
protected:
    CliFinderTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
        std::filesystem::create_directories(elsewhere);
    }

    std::string AnnaTitle() const { return gamewriter::AnnaQuestList().front() + "\n"; }

    gamewriter::GameDirectory game;
    TemporaryHome home;
    const std::filesystem::path elsewhere = home.root() / "elsewhere";
};
