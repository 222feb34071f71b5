// The worked example of the quest list, Anna in Ulm with one quest of each kind, as byte
// fixtures for the tests of every layer and the fuzz seeds.
#pragma once

#include "tools/gamewriter/game_writer.h"

#include <string>
#include <vector>

namespace gamewriter {

// City slots the example uses; every other one of the 92 cities lies far away.
inline constexpr std::int16_t kUlm = 7;
inline constexpr std::int16_t kAugsburg = 12;
inline constexpr std::int16_t kEckburg = 130;  // a castle north of Ulm

// 92 cities "City0".."City91" in a row far east of the example, then `others` places
// "Place92".. beside them; callers overwrite the slots they care about.
std::vector<Location> FarAwayWorld(std::size_t others = 50);

// Item 1 is "Silver Cup"; items 0 and 2.. are other names.
std::vector<std::string> ExampleItems();

// A save game with only its header fields set.
SaveGame SaveWithHeader(std::string saveName, std::string locationText, std::int16_t year,
                        std::int16_t month, std::int16_t day, std::int16_t hour);

// Save name Anna, location Ulm, 1401, month 3, day 2, hour 14, three quests (Return, Get,
// Raubritter) between records that are not listed.
SaveGame AnnaSave();

struct DueDate {
    std::int16_t year;
    std::int16_t month;  // counted from 0
    std::int16_t day;
};

// Anna's save game, dated 1401/4/2 (month 3), with one Return quest due on each date instead.
SaveGame AnnaSaveDueOn(const std::vector<DueDate>& dates);

// A quest for Fugger to return item `item` to Ulm by 1402/03/15, begun on day `startDay` of
// 1400: quests of one save game told apart by their items and start days.
Event ReturnQuest(std::int16_t item, std::int16_t startDay);

// Its quest list as the reader makes it for suffix 3, the title line first.
std::vector<std::string> AnnaQuestList();

}  // namespace gamewriter
