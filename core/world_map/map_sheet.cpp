// A picture file taken as a sheet of the map.
#include "core/world_map/map_sheet.h"

#include "core/world_map/map_geometry.h"
#include "core/world_map/text.h"

#include <string>

namespace world_map {

Decoded<MapSheet> SheetOf(PicFile file) {
    if (!file.palette)
        return Decoded<MapSheet>::Damaged("it holds no palette");
    // CellPictures looks up the colour of whatever byte a pixel holds, without a range check, so a
    // palette of only some indices is refused here.
    if (!file.palette->Covers(0, 255))
        return Decoded<MapSheet>::Damaged(Text("its palette covers indices ", file.palette->first,
                                               " to ", file.palette->last, ", not 0 to 255"));
    if (!file.image)
        return Decoded<MapSheet>::Damaged("it holds no image");
    // A larger image passes: cells are read from its top-left 256 x 192 pixels.
    if (file.image->width < kSheetColumns * kCellWidth ||
        file.image->height < kSheetRows * kCellHeight)
        return Decoded<MapSheet>::Damaged(
            Text("its image is ", file.image->width, " x ", file.image->height,
                 " pixels, too small for 16 x 16 cells of ", kCellWidth, " x ", kCellHeight));
    // The file was taken by value, so its pixels can be moved out.
    return {MapSheet{*file.palette, std::move(*file.image)}, {}};
}

}  // namespace world_map
