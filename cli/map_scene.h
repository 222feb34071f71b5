// What zarvik-cli's map shows of a save game: a numbered mark for every listed quest at its
// place, thin lines to the two cities its line names, the party as a star, the names of the
// cities where they fit, and the part of the map that holds them.
#pragma once

#include "cli/arguments.h"
#include "cli/city_names.h"
#include "cli/map_marks.h"
#include "core/quest_mark.h"
#include "core/save_game.h"
#include "core/world_map/map_geometry.h"

#include <optional>
#include <string>
#include <vector>

struct QuestMark {
    std::string number;  // as the list numbers it
    core::MarkKind kind = core::MarkKind::NoDueDate;
    world_map::PixelPoint centre;  // of its place's cell, in map pixels
    int shift = 0;  // image pixels east of the centre: the marks of its place before it
    std::vector<world_map::PixelPoint> cities;  // of the two nearest cities its line names
    std::string lines;                          // its lines, cp1252, a line feed between
};

struct MapScene {
    int scale = 1;                  // image pixels per map pixel
    world_map::PixelRect area;      // the part of the map shown, in map pixels
    std::vector<QuestMark> quests;  // in the list's order; a quest without a place has none
    std::optional<world_map::PixelPoint> party;
    std::vector<PlacedName> names;
};

// The scene of a save game read whole, cut to its marks and their cities with a margin, or
// the whole map.
MapScene SceneOf(const core::SaveGame& game, const MapOptions& options);

// The image's size at the scene's scale.
world_map::PixelSize ImageSize(const MapScene& scene);
