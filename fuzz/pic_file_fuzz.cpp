// Arbitrary bytes as a picture file: a palette and an image or what is wrong, never both; an
// image within the game's screen and whole; a file that makes a sheet cut into cell pictures.
#include "core/world_map/cell_pictures.h"
#include "core/world_map/map_sheet.h"
#include "core/world_map/pic_file.h"
#include "core/world_map/pic_image.h"
#include "fuzz/require.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace world_map;
    auto decoded = DecodePicFile({data, size});
    Require(decoded.value.has_value() == decoded.damage.empty());
    if (!decoded.value)
        return 0;
    if (const auto& image = decoded.value->image)
        Require(image->width <= kMostImageWidth && image->height <= kMostImageHeight &&
                image->pixels.size() == static_cast<std::size_t>(image->width) * image->height);
    if (const auto& palette = decoded.value->palette)
        for (int index = 0; index < 256; ++index)
            Require((palette->colours[static_cast<std::size_t>(index)] != 0) ==
                    (index >= palette->first && index <= palette->last));
    const auto sheet = SheetOf(std::move(*decoded.value));
    Require(sheet.value.has_value() == sheet.damage.empty());
    if (!sheet.value)
        return 0;
    const CellPictures pictures({*sheet.value, *sheet.value});
    for (int row = 0; row < kCellHeight; ++row) {
        int covered = 0;
        for (const CellPictures::Run run : pictures.Runs(CellPictures::kCount - 1, row)) {
            Require(run.start >= covered && run.length > 0 && run.start + run.length <= kCellWidth);
            covered = run.start + run.length;
        }
    }
    return 0;
}
