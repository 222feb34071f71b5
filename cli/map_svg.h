// zarvik-cli's map as an SVG document: the terrain as one embedded PNG image, the lines, names
// and marks as elements over it. Its user units are the game map's pixels: a mark for a cell
// stands on the cell's marker centre.
#pragma once

#include "cli/map_scene.h"

#include <optional>
#include <string>
#include <string_view>

struct MapHeading {
    std::string titleLine;                       // the save game's, cp1252
    std::optional<std::string> schematicReason;  // why the map is a schematic, if it is
};

// `png` is the terrain of the scene's area at its scale.
std::string MapSvg(const MapScene& scene, std::string_view png, const MapHeading& heading);
