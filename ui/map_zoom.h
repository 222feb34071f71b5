// The map window's scales: the game's own pixels, reduced or enlarged in whole-number steps,
// and the scale that shows the whole map in a window.
#pragma once

#include "core/world_map/map_scale.h"
#include "platform/owl/size.h"

// One step larger or smaller; the largest and smallest steps stay. A scale between steps (one
// that fits the map) goes to the nearest step in that direction.
world_map::MapScale MapZoomedIn(world_map::MapScale scale);
world_map::MapScale MapZoomedOut(world_map::MapScale scale);

// The largest reduction, the game's own pixels at most, that shows the whole map in the area.
world_map::MapScale WholeMapScale(world_map::PixelSize map, const TSize& area);
