// The terrain under zarvik-cli's map: the scene's area of the game's map or of the schematic,
// drawn at the scene's scale.
#pragma once

#include "cli/map_scene.h"
#include "cli/rgb_image.h"
#include "core/world_map/map_drawing.h"

RgbImage TerrainImage(const world_map::MapDrawing& drawing, const MapScene& scene);
