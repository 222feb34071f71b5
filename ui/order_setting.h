// The order of the quest list, kept in the user's settings from one run to the next.
#pragma once

#include "core/quest_order.h"

// The order kept from the last run; the game's when none is kept, or what is kept is no order.
core::QuestOrder SavedOrder();
// Kept for the next run; a settings file that cannot be written only loses the choice.
void SaveOrder(core::QuestOrder order);
