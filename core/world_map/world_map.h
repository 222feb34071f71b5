// The game's world map as a game directory holds it, or why the map is a schematic instead:
// the map is optional, and nothing wrong with its files touches the quest list.
#pragma once

#include "core/world_map/map_sheet.h"
#include "core/world_map/terrain_grid.h"

#include <array>
#include <optional>
#include <string>

namespace world_map {

// The map's files in the game directory, names in any case.
inline constexpr const char* kMapFilePath = "DARKLAND.MAP";
inline constexpr std::array<const char*, kSheets> kSheetPaths = {"PICS\\MAPICONS.PIC",
                                                                 "PICS\\MAPICON2.PIC"};

struct GameMap {
    TerrainGrid grid;
    std::array<MapSheet, kSheets> sheets;
};

struct WorldMap {
    std::optional<GameMap> game;
    std::string schematicReason;  // why there is no game map: a file missing or damaged

    bool IsSchematic() const { return !game; }
};

// The map of the current directory, which is the game directory. Reads each file only as far
// as a whole one can reach.
WorldMap LoadWorldMap();

}  // namespace world_map
