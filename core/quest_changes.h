// What changed between two save games of one campaign: the quests that are new in the newer one
// and those gone from it, finished or expired.
#pragma once

#include "core/quest_record.h"
#include "core/save_game.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

// A quest of one save game is the same quest in another when its giver, item, place, home and
// start date are the same: what the game sets as it hands the quest out, and what stays while it
// runs. Not its number, which is its place among the listed quests and moves up as one before it
// ends; nor its due date, whose year is the marker of an item still to be fetched, which the
// quest's progress changes, and with it the kind of its line.
struct QuestIdentity {
    std::int16_t giver = 0;
    std::int16_t item = 0;
    std::int16_t place = 0;
    std::int16_t home = 0;
    std::int16_t startYear = 0;
    std::int16_t startMonth = 0;
    std::int16_t startDay = 0;

    friend auto operator<=>(const QuestIdentity&, const QuestIdentity&) = default;
};

QuestIdentity IdentityOf(const QuestRecord& quest);

struct QuestChanges {
    std::vector<std::size_t> added;  // positions in the newer save game's quests
    std::vector<std::size_t> gone;   // positions in the older save game's quests
    std::size_t kept = 0;            // quests in both
};

// Quests of one identity are paired in their order: the first in the older save game with the
// first in the newer one, and so on; the rest are new or gone. Both lists in the game's order.
QuestChanges CompareQuests(const SaveGame& older, const SaveGame& newer);

// Two save games are of different campaigns when they have no quest in common and their parties
// differ: each save game is named for its party. Any other pair is compared.
bool OfOneCampaign(const SaveGame& older, const SaveGame& newer, const QuestChanges& changes);

}  // namespace core
