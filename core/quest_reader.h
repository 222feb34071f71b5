// The reader's operations as the program calls them: OpenSaveGame reads a save game into the one
// SaveGame value they keep, AppendQuestLines writes its quest lines, LocationName and ItemName
// name its slots and items. Every other reader works on values (core/save_game_reader.h).
#pragma once

#include "core/discovery.h"
#include "core/quest_list.h"
#include "core/save_game.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace core {

// path: ".\SAVES\DKSAVE" + suffix + ".SAV"; the suffix only names the save game in the title.
// False with the reason in LastError; the value kept stays as it was.
bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix);

// Must follow a successful OpenSaveGame. Appends the lines of every open quest and returns
// the number of quests (not lines); a second call appends nothing until the next open.
int AppendQuestLines(QuestList& list);

// The save game of the last successful OpenSaveGame.
const SaveGame& OpenedSaveGame();

// Its title line: "Quests for DKSAVE3.SAV: ...".
const std::string& TitleLine();

// Name of a location slot of the save game, converted; "<invalid index>" outside 0..419.
std::string LocationName(int slot);

// Name of an item record of its item list, not converted; "<invalid index>" where none.
std::string ItemName(int item);

// Where the quest line of each quest with a due date stands in the lines AppendQuestLines
// appends behind a title line, and the days left to that date.
struct QuestDeadline {
    std::size_t line = 0;
    int daysLeft = 0;
};
std::vector<QuestDeadline> QuestDeadlines(const SaveGame& game);
// The same where the lines are written in another order: the quests at these positions of
// game.quests, in this order.
std::vector<QuestDeadline> QuestDeadlines(const SaveGame& game,
                                          std::span<const std::size_t> positions);

}  // namespace core
