// Turns one save game into quest lines: OpenSaveGame reads header and places,
// AppendQuestLines the events. The reader state exists once in the process.
#pragma once

#include "core/discovery.h"
#include "core/quest_list.h"

#include <string>

// path: ".\SAVES\DKSAVE" + suffix + ".SAV"; the suffix only names the save game in the title.
bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix);

// Must follow a successful OpenSaveGame. Appends the lines of every open quest and returns
// the number of quests (not lines); the save game and item list are released afterwards.
int AppendQuestLines(QuestList& list);

// "Quests for DKSAVE3.SAV: ..." of the last successful OpenSaveGame.
const std::string& TitleLine();

// Name of a location slot, converted; "<invalid index>" outside 0..419.
std::string LocationName(int slot);

// Name of an item record of the open item list, not converted.
std::string ItemName(int item);
