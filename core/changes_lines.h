// The lines that tell what changed since the previous save game, in an output's format.
#pragma once

#include "core/changes_since.h"
#include "core/quest_output.h"
#include "core/save_game.h"

#include <string>

namespace core {

// The newer save game's title line and an empty line; the summary ("Since DKSAVE2.SAV: 2 new,
// 1 gone"), or why nothing was compared with the reason on the next line; then, under "New:",
// the lines of the new quests with their numbers, and under "Gone, as numbered in
// DKSAVE2.SAV:" the gone quests' last lines, with the numbers they had there.
void WriteChanges(const SaveGame& newer, const ChangesSince& since, QuestOutput& out);

// The heading of the gone quests.
std::string GoneHeading(const ChangesSince& since);

}  // namespace core
