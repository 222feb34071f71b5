// The demo game directory: an item list, five save games in one world of 92 cities of the
// Empire and several hundred castles, monasteries, villages and inns, and the world's map.
// Always the same bytes.
#pragma once

#include <filesystem>

namespace gamewriter {

// The save game with the most events (460) and a full location table (420 places).
inline constexpr const char* kLargestDemoSuffix = "3";

// Writes darkland.lst, SAVES/, DARKLAND.MAP and PICS/ into `directory`, which must exist.
void WriteDemoGame(const std::filesystem::path& directory);

}  // namespace gamewriter
