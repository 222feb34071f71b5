// A sheet of cell pictures, PICS\MAPICONS.PIC for terrain codes 0 to 15 and PICS\MAPICON2.PIC
// for 16 to 31: its top-left 256 x 192 pixels hold 16 rows of 16 cells, one row per code and
// one column per mask of joined neighbours.
#pragma once

#include "core/world_map/decoded.h"
#include "core/world_map/indexed_image.h"
#include "core/world_map/palette.h"
#include "core/world_map/pic_file.h"

namespace world_map {

inline constexpr int kSheets = 2;
inline constexpr int kSheetRows = 16;
inline constexpr int kSheetColumns = 16;

struct MapSheet {
    Palette palette;  // all 256 indices
    IndexedImage image;
};

// The sheet in a decoded picture file, or what it lacks.
Decoded<MapSheet> SheetOf(PicFile file);

}  // namespace world_map
