// Pairing the quests of two save games by their identity.
#include "core/quest_changes.h"

#include <map>

namespace core {

QuestIdentity IdentityOf(const QuestRecord& quest) {
    return {quest.giver,     quest.item,       quest.place,   quest.home,
            quest.startYear, quest.startMonth, quest.startDay};
}

QuestChanges CompareQuests(const SaveGame& older, const SaveGame& newer) {
    // Of each identity, the older save game's quests not yet paired, first first.
    std::map<QuestIdentity, std::vector<std::size_t>> unpaired;
    // Runs backwards so that the earliest position ends up at the back of its list, where it is
    // cheap to take. Equal quests at 2 and 5 are stored as {5, 2}: the first match takes 2, the
    // next 5.
    for (std::size_t i = older.quests.size(); i-- > 0;)
        unpaired[IdentityOf(older.quests[i])].push_back(i);
    QuestChanges changes;
    std::vector<bool> paired(older.quests.size());
    for (std::size_t i = 0; i < newer.quests.size(); ++i) {
        const auto found = unpaired.find(IdentityOf(newer.quests[i]));
        // An identity whose quests are all paired stays in the map with an empty list, so both
        // checks are needed before back() is called.
        if (found == unpaired.end() || found->second.empty()) {
            changes.added.push_back(i);
            continue;
        }
        paired[found->second.back()] = true;
        found->second.pop_back();
        ++changes.kept;
    }
    for (std::size_t i = 0; i < older.quests.size(); ++i)
        if (!paired[i])
            changes.gone.push_back(i);
    return changes;
}

// Expects the changes CompareQuests gave for these same two save games. When neither has any
// quests, the save names alone decide.
bool OfOneCampaign(const SaveGame& older, const SaveGame& newer, const QuestChanges& changes) {
    return changes.kept > 0 || older.facts.saveName == newer.facts.saveName;
}

}  // namespace core
