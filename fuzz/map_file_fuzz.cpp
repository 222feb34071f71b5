// Arbitrary bytes as DARKLAND.MAP: a grid of the game's size or what is wrong, never both; a
// grid is then drawn around a cell the input picks, with a place on that cell, at scale 1 and
// reduced.
#include "core/world_map/map_scale.h"
#include "core/world_map/terrain_drawing.h"
#include "core/world_map/terrain_grid.h"
#include "fuzz/require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace world_map;

// Sheets whose every pixel is an index of its own position, some of them transparent.
std::shared_ptr<const CellPictures> Pictures() {
    MapSheet sheet;
    sheet.palette.first = 0;
    sheet.palette.last = 255;
    for (std::size_t i = 0; i < 256; ++i)
        sheet.palette.colours[i] = Rgb(static_cast<unsigned>(i), 0, 0);
    sheet.image.width = 256;
    sheet.image.height = 192;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            sheet.image.pixels.push_back(static_cast<std::uint8_t>((x * 7 + y * 3) % 256));
    return std::make_shared<const CellPictures>(std::array<MapSheet, kSheets>{sheet, sheet});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto pictures = Pictures();
    const auto decoded = DecodeMapFile({data, size});
    Require(decoded.value.has_value() == decoded.damage.empty());
    if (!decoded.value)
        return 0;
    const TerrainGrid& grid = *decoded.value;
    Require(grid.width == kGridWidth && grid.height == kGridHeight &&
            grid.codes.size() == std::size_t{kGridWidth} * kGridHeight);
    Require(std::all_of(grid.codes.begin(), grid.codes.end(), [](auto code) { return code < 32; }));

    const std::size_t pick = size > 8 ? data[size - 1] | data[size - 2] << 8 : 0;
    const int x = static_cast<int>(pick % kGridWidth);
    const int y = static_cast<int>(pick / kGridWidth % kGridHeight);
    std::vector<MapPlace> places(kCitySlots + 1);
    places.back() = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                     static_cast<std::uint16_t>(size > 0 ? data[0] % 32 : 0), 0};
    const TerrainDrawing drawing(pictures, CellChoice(grid, places), Rgb(0, 255, 0));
    const PixelPoint centre = MarkerCentre(x, y);
    PixelBuffer out;
    drawing.Render({}, {centre.x - 40, centre.y - 30, 80, 60}, out);
    Require(out.width == 80 && out.height == 60 && out.pixels.size() == 80u * 60u);
    drawing.Render(MapScale::Reduced(3), {centre.x / 3 - 20, centre.y / 3 - 10, 40, 20}, out);
    Require(out.pixels.size() == 40u * 20u);
    return 0;
}
