// Finding the save games in ".\SAVES\": the newest one, and a summary line for each.
#pragma once

#include "core/quest_list.h"
#include "platform/crt/dos_stamp.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct ListedSaveGame;  // core/save_game_facts.h

// One or two characters between "DKSAVE" and ".SAV": "3" for DKSAVE3.SAV.
using SaveSuffix = std::string;

// Last-write date and time in local time, DOS encoding; compared date first, then time.
using FileStamp = crt::DosStamp;

bool IsLater(FileStamp a, FileStamp b);

// Position 6 of a save file's name, and position 7 unless it is the full stop.
SaveSuffix SuffixOf(std::string_view fileName);

// Whether the path of the file's suffix leads back to the file: "DKSAVE", one or two
// characters, ".SAV", in any case. Only those count as save games; a copy named
// "DKSAVE3 - Copy.SAV" would open "DKSAVE3 .SAV".
bool IsSaveGameName(std::string_view fileName);

// The suffix of the save game with the latest stamp; of one stamp, the latest whole write time
// wins, and of one time the first found.
bool FindNewestSave(SaveSuffix& suffix);

// The suffix of the save game that comes after the one of `suffix` in ListSaveGames' order:
// the one with the next older stamp. None for the oldest, or where there is no such save game.
std::optional<SaveSuffix> PreviousSave(std::string_view suffix);

// Appends one summary line per save game, newest first in that same order.
bool ListSaveGames(QuestList& list);

// The same save games, each with what its summary line is made of.
bool ListSaveGameFacts(std::vector<ListedSaveGame>& list);

}  // namespace core
