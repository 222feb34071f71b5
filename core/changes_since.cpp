// The previous save game read and compared, or named with the reason it was not.
#include "core/changes_since.h"

#include "core/save_directory.h"
#include "core/save_game_reader.h"

#include <utility>
#include <variant>

namespace core {

// Finds the save before the given one, reads it and compares the quests, returning early with an
// outcome when a step fails. ChangesSummary turns that outcome into one line. Only a completed
// comparison carries the older save and the changes.
ChangesSince ChangesSincePrevious(const SaveGame& newer) {
    ChangesSince since;
    const auto previous = PreviousSave(newer.facts.suffix);
    if (!previous)
        return since;
    // Set before reading, so that the summary can name the file even when it is damaged or
    // unreadable.
    since.olderSuffix = *previous;
    auto read = ReadSaveGame(SaveGamePath(*previous), *previous);
    if (const auto* error = std::get_if<ReadError>(&read)) {
        since.outcome = error->damaged ? ChangesOutcome::Damaged : ChangesOutcome::Unreadable;
        since.reason = error->message;
        return since;
    }
    SaveGame& older = std::get<SaveGame>(read);
    QuestChanges changes = CompareQuests(older, newer);
    // The campaign test needs the comparison's result, so it runs second; if it fails, the changes
    // are dropped and no quest is reported as new or gone.
    if (!OfOneCampaign(older, newer, changes)) {
        since.outcome = ChangesOutcome::OtherCampaign;
        return since;
    }
    since.outcome = ChangesOutcome::Compared;
    // Moved only now, as both checks above still read the older save.
    since.older = std::move(older);
    since.changes = std::move(changes);
    return since;
}

std::string ChangesSummary(const ChangesSince& since) {
    const std::string older = SaveGameFileName(since.olderSuffix);
    switch (since.outcome) {
    case ChangesOutcome::Compared:
        return "Since " + older + ": " + std::to_string(since.changes.added.size()) + " new, " +
               std::to_string(since.changes.gone.size()) + " gone";
    case ChangesOutcome::Damaged:
        return older + " is damaged: compared with nothing";
    case ChangesOutcome::Unreadable:
        return older + " can't be read: compared with nothing";
    case ChangesOutcome::OtherCampaign:
        return older + " is of another campaign: compared with nothing";
    case ChangesOutcome::NoOlderSave:
        break;
    }
    return "No older save game to compare with";
}

}  // namespace core
