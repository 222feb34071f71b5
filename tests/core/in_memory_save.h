// A save game written by the game writer and read back as a value, in memory.
#pragma once

#include "core/save_game_reader.h"
#include "tests/support/example_game.h"
#include "tools/gamewriter/game_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

inline core::SaveGame ReadInMemory(const gamewriter::SaveGame& save,
                                   const std::string& suffix = "3") {
    const auto bytes = gamewriter::SaveGameBytes(save);
    const auto items = gamewriter::ItemListBytes(gamewriter::ExampleItems());
    auto read = core::ReadSaveGame(bytes, items, suffix);
    if (const auto* error = std::get_if<core::ReadError>(&read)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::move(std::get<core::SaveGame>(read));
}
