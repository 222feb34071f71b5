// Turns one save game into quest lines: OpenSaveGame reads header and places,
// AppendQuestLines the events. The reader state exists once in the process.
#pragma once

#include "core/deadline.h"
#include "core/discovery.h"
#include "core/quest_list.h"
#include "core/save_game_facts.h"
#include "core/text_format.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// path: ".\SAVES\DKSAVE" + suffix + ".SAV"; the suffix only names the save game in the title.
bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix);

// The same over a save game and an item list already in memory, for what holds their bytes
// (a fuzzer). Both must stay until the quests are read. It cannot fail.
void OpenSaveGameInMemory(std::span<const std::uint8_t> save, std::span<const std::uint8_t> items,
                          const SaveSuffix& suffix);

// Must follow a successful OpenSaveGame. Appends the lines of every open quest and returns
// the number of quests (not lines); the save game and item list are released afterwards.
int AppendQuestLines(QuestList& list);

// The same, each line handed to the sink as soon as it is made.
int AppendQuestLines(LineSink& sink);

// The same lines written in `format`, each with its line end, handed to the sink a large block
// at a time: what zarvik-cli prints after the title line and the empty line.
int AppendQuestText(const TextFormat& format, TextSink& sink);

enum class QuestKind {
    Return,      // "Return %s to %s at "
    Get,         // "Get %s from ", delivered afterwards
    Raubritter,  // "Raubritter Quest - go to - ", reported afterwards
};

struct CityBearing {
    std::string sector;  // "N" .. "NW": where the place lies as seen from the city
    std::string city;
};

// One listed quest as its lines tell it, the texts as the lines hold them (cp1252).
struct Quest {
    int number = 0;
    std::size_t line = 0;  // index of its quest line in the list
    QuestKind kind = QuestKind::Return;
    std::string item;  // empty for a Raubritter quest
    std::string giver;
    std::string place;
    std::string home;                        // where to deliver or report; empty for Return
    std::vector<CityBearing> nearestCities;  // the two nearest, for a place outside the cities
    bool due = false;                        // date is the due date ("by"), else the start date
    GameDate date;
    std::optional<int> daysLeft;  // from the save game's own date to the due date
};

// AppendQuestLines that also appends each listed quest to `quests`.
int AppendQuests(QuestList& list, std::vector<Quest>& quests);

// Of each listed quest only where its quest line is and the days left to its due date.
struct QuestDeadline {
    std::size_t line = 0;
    std::optional<int> daysLeft;
};

// AppendQuestLines that also appends each listed quest's deadline to `deadlines`: what the
// window's marks and counts need, without the texts of a Quest.
int AppendQuestDeadlines(QuestList& list, std::vector<QuestDeadline>& deadlines);

// What the title line of the open save game is made of; call it before its quests are read.
SaveGameFacts OpenedSaveGame();

// "Quests for DKSAVE3.SAV: ..." of the last successful OpenSaveGame.
const std::string& TitleLine();

// Name of a location slot, converted; "<invalid index>" outside 0..419.
std::string LocationName(int slot);

// Name of an item record of the open item list, not converted.
std::string ItemName(int item);
