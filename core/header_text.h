// The line that names a save game from its header: its title line and its summary line differ
// only in how they begin and in the blanks before "hour".
#pragma once

#include "core/discovery.h"
#include "core/file_layout.h"
#include "core/save_game_facts.h"

#include <string>
#include <string_view>

// lead + "DKSAVE%s.SAV: %s %s %hi/%hi/%hi" + hourWord + "%hi", the two texts converted.
std::string SaveGameLine(std::string_view lead, const SaveSuffix& suffix, const SaveHeader& header,
                         std::string_view hourWord);

// The same fields apart, the texts converted.
SaveGameFacts SaveGameFactsOf(const SaveSuffix& suffix, const SaveHeader& header);
