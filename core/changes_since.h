// What changed since the previous save game: the one with the next older stamp in .\SAVES\.
#pragma once

#include "core/discovery.h"
#include "core/quest_changes.h"
#include "core/save_game.h"

#include <optional>
#include <string>

namespace core {

enum class ChangesOutcome {
    Compared,
    NoOlderSave,    // the save game is the oldest, or the only one
    Damaged,        // the older one is: compared with nothing, never with a guess
    Unreadable,     // the older one cannot be read
    OtherCampaign,  // the older one is of another party, with no quest in common
};

struct ChangesSince {
    ChangesOutcome outcome = ChangesOutcome::NoOlderSave;
    SaveSuffix olderSuffix;         // unless there is no older save game
    std::string reason;             // why a damaged or unreadable one could not be read
    std::optional<SaveGame> older;  // the one compared with
    QuestChanges changes;           // when compared
};

// Reads the save game before `newer` in .\SAVES\ and compares the two.
ChangesSince ChangesSincePrevious(const SaveGame& newer);

// "Since DKSAVE2.SAV: 2 new, 1 gone", or why nothing was compared.
std::string ChangesSummary(const ChangesSince& since);

}  // namespace core
