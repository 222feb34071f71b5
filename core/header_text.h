// The line that names a save game from its header: its title line and its summary line differ
// only in how they begin and in the blanks before "hour".
#pragma once

#include "core/discovery.h"
#include "core/file_layout.h"
#include "core/save_game_facts.h"

#include <string>
#include <string_view>

namespace core {

// lead + "DKSAVE%s.SAV: %s %s %hi/%hi/%hi" + hourWord + "%hi".
std::string SaveGameLine(std::string_view lead, const SaveGameFacts& save,
                         std::string_view hourWord);

// "Quests for " + SaveGameTitle.
std::string TitleLine(const SaveGameFacts& save);

// The save game as its title line names it: "DKSAVE%s.SAV: %s %s %hi/%hi/%hi hour %hi".
std::string SaveGameTitle(const SaveGameFacts& save);

// The fields of a header, the texts converted.
SaveGameFacts SaveGameFactsOf(const SaveSuffix& suffix, const SaveHeader& header);

}  // namespace core
