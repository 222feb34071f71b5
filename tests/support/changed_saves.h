// Save games of Anna's written a day apart, with quests added, ended and renumbered between
// them: what the tests of the news since the previous save game compare.
#pragma once

#include "tests/support/game_directory.h"
#include "tools/gamewriter/game_writer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gamewriter {

inline constexpr LocalTime kEarlierSave{1996, 5, 1, 12, 0, 0};
inline constexpr LocalTime kLaterSave{1996, 5, 2, 12, 0, 0};

// Anna's save game with these quests as DKSAVE<suffix>.SAV, last written at `time`.
std::filesystem::path WriteAnnaSave(GameDirectory& game, const std::string& suffix,
                                    std::vector<Event> events, LocalTime time);

// DKSAVE2.SAV returns items 1, 2 and 3; a day later DKSAVE<newer>.SAV returns 3 and 1 (renumbered,
// as the quest before them ended) and fetches item 2 for a quest begun on another day: 1 new,
// 1 gone.
void WriteChangedSaves(GameDirectory& game, const std::string& newer);

}  // namespace gamewriter
