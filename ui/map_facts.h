// What the map shows of the save game the quest list shows: its places, the party's position,
// the city names and the listed quests. The one place that takes them from the document.
#pragma once

#include "core/world_map/map_place.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QuestDocument;

struct PartyOnMap {
    world_map::GridCell cell;
    std::optional<int> city;  // the city slot the party is in
};

// A listed quest as the map marks it.
struct QuestOnMap {
    int number = 0;                            // as the list numbers it
    int place = 0;                             // the location slot its line names
    std::optional<int> home;                   // where the item is delivered or the quest reported
    std::optional<std::array<int, 2>> cities;  // the two nearest cities its line names
    std::optional<int> daysLeft;               // to the due date its line shows
    std::size_t line = 0;                      // its first line in the list
    std::string text;                          // its line or lines, a line feed between, cp1252
    std::string bearing;                       // from the party, as BearingLine says it
};

struct MapFacts {
    std::vector<world_map::MapPlace> places;  // the location table from slot 0
    std::optional<PartyOnMap> party;          // none without a save game
    std::vector<std::string> cityNames;       // of slots 0 to 91, cp1252
    std::vector<QuestOnMap> quests;           // in the list's order
};

// Nothing but empty facts while the document holds no save game.
MapFacts MapFactsOf(const QuestDocument& document);
