// What the map shows of the save game the quest list shows: its places and the party's
// position. The one place that takes them from the save-game reader.
#pragma once

#include "core/world_map/map_place.h"

#include <optional>
#include <string>
#include <vector>

struct PartyOnMap {
    world_map::GridCell cell;
    std::optional<int> city;  // the city slot the party is in
};

struct MapFacts {
    std::vector<world_map::MapPlace> places;  // the location table from slot 0
    std::optional<PartyOnMap> party;          // none before a save game is shown
    std::vector<std::string> cityNames;       // of slots 0 to 91, cp1252
};

// The facts of the save game the reader opened last.
MapFacts MapFactsOfOpenedSave();
