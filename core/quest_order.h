// The orders a quest list can be shown and written in. Each quest keeps its number, the game's,
// in every order.
#pragma once

#include "core/save_game.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

enum class QuestOrder {
    AsInTheGame,   // the event records' order: the list as it always was
    DueDate,       // the overdue first, then the soonest; quests without a due date last
    NearestFirst,  // by the distance of the quest's place from the party on the map
};

// The word zarvik-cli's --order takes and the settings keep: "game", "due", "near".
std::string_view OrderWord(QuestOrder order);
std::optional<QuestOrder> OrderOfWord(std::string_view word);

// Whether a save game can be shown in the order: nearest first needs the party's position.
bool CanOrder(const SaveGame& game, QuestOrder order);

// Positions in game.quests (each quest's number less one) in the order; quests the order cannot
// tell apart, and nearest first those whose place is unknown, at the end, keep the game's order.
// An order the save game cannot be shown in gives the game's order.
std::vector<std::size_t> QuestsInOrder(const SaveGame& game, QuestOrder order);

}  // namespace core
