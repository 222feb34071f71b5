// Game directories of the sizes the benchmarks measure: one save game of N events, every one a
// listed quest at a place outside the cities, so every event costs the reader its full work.
#pragma once

#include "tools/gamewriter/game_writer.h"

#include <array>
#include <filesystem>
#include <string>

namespace bench {

// From a short campaign to the most events the s16 count can hold.
inline constexpr std::array<int, 4> kEventCounts = {100, 1000, 10000, 32767};

// The save game's suffix in the game directory that WriteQuestGame makes.
inline constexpr const char* kQuestSuffix = "0";

gamewriter::SaveGame QuestSave(int events);

// darkland.lst and SAVES/DKSAVE0.SAV into `directory`, which must exist.
void WriteQuestGame(const std::filesystem::path& directory, int events);

// darkland.lst and `copies` save games of `events` events each (DKSAVE00.SAV ...), for the
// chooser's list of every save game.
void WriteManySaves(const std::filesystem::path& directory, int events, int copies);

}  // namespace bench
