// One save game read whole, as a value: what its header says, its places, the names of the
// game's items, and one record per listed quest, which refers to those tables by number. It
// holds no file open, so two can be read and kept side by side.
#pragma once

#include "core/item_list.h"
#include "core/location_table.h"
#include "core/quest_record.h"
#include "core/save_game_facts.h"

#include <cstdint>
#include <vector>

namespace core {

// Where the party stands, as the header says.
struct PartyPosition {
    static constexpr std::uint16_t kWilderness = 0xFFFF;

    std::uint16_t location = kWilderness;  // the location slot it is at
    std::int16_t x = 0;                    // in the units of the location table
    std::int16_t y = 0;
};

struct SaveGame {
    SaveGameFacts facts;  // suffix, save name, location text, date and hour
    PartyPosition party;
    LocationTable locations;
    ItemList items;
    std::vector<QuestRecord> quests;  // in event order: quest n is quests[n - 1]
};

}  // namespace core
