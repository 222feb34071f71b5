// The places, the party, the city names and the quests from the document's save game.
#include "ui/map_facts.h"

#include "core/location_table.h"
#include "core/nearest_city.h"
#include "core/save_game.h"
#include "ui/bearing_line.h"
#include "ui/quest_document.h"

namespace {

// Each listed quest, in the list's order, with its lines, the cities its line names and the
// days left to its date.
std::vector<QuestOnMap> QuestsOf(const QuestDocument& document) {
    const core::SaveGame& game = *document.GetSaveGame();
    const core::QuestList& lines = document.GetLines();
    const core::CitySearch cities(game.locations);
    const std::vector<core::QuestDeadline>& deadlines = document.GetDeadlines();
    std::vector<QuestOnMap> quests;
    auto deadline = deadlines.begin();
    for (const std::size_t position : document.QuestsShown()) {
        const core::QuestRecord& record = game.quests[position];
        QuestOnMap quest;
        quest.number = static_cast<int>(position) + 1;
        quest.place = record.place;
        if (record.HasHome())
            quest.home = record.home;
        if (record.NamesNearestCities()) {
            const core::TwoNearestCitiesResult nearest = cities.TwoNearest(record.place);
            quest.cities = std::array{nearest.first.city, nearest.second.city};
        }
        const LineRange text = document.QuestText(quest.number);
        if (deadline != deadlines.end() && deadline->line == text.first)
            quest.daysLeft = (deadline++)->daysLeft;
        quest.line = text.first;
        quest.bearing = BearingLine(game, record);
        for (std::size_t line = text.first; line < text.end; ++line)
            quest.text += (line == text.first ? "" : "\n") + lines[line];
        quests.push_back(std::move(quest));
    }
    return quests;
}

}  // namespace

MapFacts MapFactsOf(const QuestDocument& document) {
    const core::SaveGame* game = document.GetSaveGame();
    if (!game)
        return {};
    MapFacts facts;
    // Up to the last slot that holds a place: the slots past the save game's own are empty.
    int count = core::LocationTable::kSlots;
    while (count > 0 && game->locations.At(count - 1) == core::Location{})
        --count;
    for (int slot = 0; slot < count; ++slot) {
        const core::Location& location = game->locations.At(slot);
        facts.places.push_back({location.x, location.y, location.icon, location.arrival});
    }
    PartyOnMap party{{game->party.x, game->party.y}, std::nullopt};
    if (game->party.location < core::LocationTable::kCities)
        party.city = game->party.location;
    facts.party = party;
    for (int slot = 0; slot < core::LocationTable::kCities; ++slot)
        facts.cityNames.emplace_back(game->locations.Name(slot));
    facts.quests = QuestsOf(document);
    return facts;
}
