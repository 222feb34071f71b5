// The places and the party's position from the save game the reader keeps.
#include "ui/map_facts.h"

#include "core/location_table.h"
#include "core/quest_reader.h"

using namespace core;

MapFacts MapFactsOfOpenedSave() {
    const SaveGame& game = OpenedSaveGame();
    const LocationTable& table = game.locations;
    MapFacts facts;
    facts.places.resize(static_cast<std::size_t>(table.Count()));
    for (int slot = 0; slot < table.Count(); ++slot) {
        const Location& place = table.At(slot);
        facts.places[static_cast<std::size_t>(slot)] = {place.x, place.y, place.icon,
                                                        place.arrival};
    }
    PartyOnMap party;
    party.cell = {game.party.x, game.party.y};
    if (game.party.location != PartyPosition::kWilderness &&
        game.party.location < LocationTable::kCities)
        party.city = game.party.location;
    facts.party = party;
    for (int slot = 0; slot < LocationTable::kCities; ++slot)
        facts.cityNames.push_back(LocationName(slot));
    return facts;
}
