// A DARKLAND.MAP as busy as the game's own: rows of 60 to 210 bytes, about 150 KB in all,
// where the demo's smoother land gives rows of 50 to 165 bytes and 107 KB.
#pragma once

#include "tools/gamewriter/map_writer.h"

namespace bench {

// Every row a string of runs of 1 to 7 tiles, each of another code than the run before it, as
// many runs as the row's length in bytes, which rises and falls between 60 and 210 down the map.
gamewriter::TerrainMap BusyTerrain();

}  // namespace bench
