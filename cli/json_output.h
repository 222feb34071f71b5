// zarvik-cli's output for scripts: the quests of a save game, and the save games, as JSON.
#pragma once

#include "core/quest_reader.h"
#include "core/save_game_facts.h"

#include <string>
#include <vector>

// One object for the save game with its "quests", one object per quest; UTF-8, ended by a
// line feed. The keys are described in zarvik-cli(1).
std::string QuestsJson(const SaveGameFacts& save, const std::vector<Quest>& quests);

// One object per save game, in directory order.
std::string SaveGamesJson(const std::vector<ListedSaveGame>& saves);
