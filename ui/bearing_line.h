// How far and in which direction a quest's place lies from the party, as a tooltip says it:
// "40 km S of the party", "Where the party is", or why the distance is unknown. cp1252.
#pragma once

#include "core/quest_record.h"
#include "core/save_game.h"

#include <string>

std::string BearingLine(const core::SaveGame& game, const core::QuestRecord& quest);
