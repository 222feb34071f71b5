// The places, the party and the city names from the save game the reader opened last.
#include "ui/map_facts.h"

#include "core/location_table.h"
#include "core/nearest_city.h"
#include "core/quest_reader.h"
#include "core/quest_writer.h"
#include "core/save_game.h"

namespace {

// The empty line that follows each quest's lines.
bool IsBlank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// Each listed quest with its lines, the cities its line names and the days left to its date.
std::vector<QuestOnMap> QuestsOf(const core::SaveGame& game, const core::QuestList& list) {
    const core::CitySearch cities(game.locations);
    const std::vector<core::QuestDeadline> deadlines = core::QuestDeadlines(game);
    std::vector<QuestOnMap> quests;
    std::size_t line = 1;  // behind the title line
    auto deadline = deadlines.begin();
    for (const core::QuestRecord& record : game.quests) {
        QuestOnMap quest;
        quest.number = static_cast<int>(quests.size()) + 1;
        quest.place = record.place;
        if (record.HasHome())
            quest.home = record.home;
        if (record.NamesNearestCities()) {
            const core::TwoNearestCitiesResult nearest = cities.TwoNearest(record.place);
            quest.cities = std::array{nearest.first.city, nearest.second.city};
        }
        if (deadline != deadlines.end() && deadline->line == line)
            quest.daysLeft = (deadline++)->daysLeft;
        quest.line = line;
        const auto lines = static_cast<std::size_t>(core::LineCount(record));
        for (std::size_t i = line; i < line + lines && i < list.size(); ++i)
            if (!IsBlank(list[i]))
                quest.text += (i == line ? "" : "\n") + list[i];
        line += lines;
        quests.push_back(std::move(quest));
    }
    return quests;
}

}  // namespace

MapFacts MapFactsOfOpenedSave(const core::QuestList& list) {
    const core::SaveGame& game = core::OpenedSaveGame();
    MapFacts facts;
    // Up to the last slot that holds a place: the slots past the save game's own are empty.
    int count = core::LocationTable::kSlots;
    while (count > 0 && game.locations.At(count - 1) == core::Location{})
        --count;
    for (int slot = 0; slot < count; ++slot) {
        const core::Location& location = game.locations.At(slot);
        facts.places.push_back({location.x, location.y, location.icon, location.arrival});
    }
    PartyOnMap party{{game.party.x, game.party.y}, std::nullopt};
    if (game.party.location < core::LocationTable::kCities)
        party.city = game.party.location;
    facts.party = party;
    for (int slot = 0; slot < core::LocationTable::kCities; ++slot)
        facts.cityNames.emplace_back(game.locations.Name(slot));
    facts.quests = QuestsOf(game, list);
    return facts;
}
