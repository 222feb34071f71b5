// Drawn a band of rows at a time, so that only the image itself is held whole.
#include "cli/map_terrain.h"

#include "core/world_map/colour.h"
#include "core/world_map/pixel_buffer.h"

#include <algorithm>

namespace {
// Renders the terrain in bands of up to 64 rows through one reused buffer and unpacks each band
// into the image's red, green and blue bytes.
constexpr int kBandRows = 64;
}  // namespace

RgbImage TerrainImage(const world_map::MapDrawing& drawing, const MapScene& scene) {
    const world_map::PixelSize size = ImageSize(scene);
    RgbImage image{size.width, size.height, {}};
    image.bytes.resize(static_cast<std::size_t>(size.width) *
                       static_cast<std::size_t>(size.height) * 3);
    const world_map::MapScale scale = world_map::MapScale::Enlarged(scene.scale);
    // Render takes positions on the enlarged map: a left edge of 100 at scale 4 starts at 400.
    const int left = scene.area.left * scene.scale;
    const int top = scene.area.top * scene.scale;
    world_map::PixelBuffer band;
    for (int row = 0; row < size.height; row += kBandRows) {
        // The last band may be shorter: 150 rows are drawn as 64, 64 and 22.
        const int rows = std::min(kBandRows, size.height - row);
        drawing.Render(scale, {left, top + row, size.width, rows}, band);
        // One running pointer suffices, as a band spans the image's full width and its rows follow
        // without gaps.
        std::uint8_t* out = image.At(0, row);
        for (const world_map::Colour colour : band.pixels) {
            *out++ = static_cast<std::uint8_t>(world_map::Red(colour));
            *out++ = static_cast<std::uint8_t>(world_map::Green(colour));
            *out++ = static_cast<std::uint8_t>(world_map::Blue(colour));
        }
    }
    return image;
}
