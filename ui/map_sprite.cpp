// On black a pixel shows the drawing's colour times its cover; on white that plus what the
// cover leaves of the white.
#include "ui/map_sprite.h"

#include "platform/owl/memory_dc.h"

#include <algorithm>
#include <array>

using world_map::Blue;
using world_map::Green;
using world_map::Red;

// Turns drawing code into a sprite with soft edges and lays it over map pixels. DrawnSprite runs
// draw on a black and on a white ground and reads the cover from the difference, so draw must give
// the same picture both times. Black adds nothing, so the colours read there are already weighed
// by the cover; BlendSprite adds them as they are and weighs only the map. Both functions go
// through colour and cover row by row, width entries to a row.
Sprite DrawnSprite(int width, int height, const TPoint& anchor,
                   const std::function<void(TDC&)>& draw) {
    TMemoryDC onBlack(width, height);
    draw(onBlack);
    TMemoryDC onWhite(width, height);
    const std::array<TPoint, 4> all{TPoint{0, 0}, TPoint{width, 0}, TPoint{width, height},
                                    TPoint{0, height}};
    onWhite.Polygon(all, {255, 255, 255}, {255, 255, 255});
    draw(onWhite);
    const TPixels black = onBlack.GetPixels();
    const TPixels white = onWhite.GetPixels();
    Sprite sprite{width, height, anchor, {}, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t b = black.Bits[y * black.RowStep() + x];
            const std::uint32_t w = white.Bits[y * white.RowStep() + x];
            // What the white shows through, by the mean of the three colours.
            const unsigned through = std::min(255u, ((Red(w) - std::min(Red(w), Red(b))) +
                                                     (Green(w) - std::min(Green(w), Green(b))) +
                                                     (Blue(w) - std::min(Blue(w), Blue(b))) + 1) /
                                                        3);
            // A red of 200 over half a pixel reads (100, 0, 0) on black and (228, 128, 128) on
            // white: 128 shows through, which makes the cover 127.
            sprite.cover.push_back(static_cast<std::uint8_t>(255 - through));
            sprite.colour.push_back(world_map::Rgb(Red(b), Green(b), Blue(b)));
        }
    return sprite;
}

void BlendSprite(const Sprite& sprite, const TPoint& at, world_map::PixelBuffer& pixels,
                 world_map::PixelRect area) {
    // Clipped to the area, whose corner is the first pixel of the buffer; a sprite wholly outside
    // leaves the loops empty.
    const TRect rect = sprite.RectAt(at);
    const int top = std::max(rect.top, area.top);
    const int bottom = std::min(rect.bottom, area.Bottom());
    const int left = std::max(rect.left, area.left);
    const int right = std::min(rect.right, area.Right());
    for (int y = top; y < bottom; ++y) {
        world_map::Colour* out = pixels.Row(y - area.top) - area.left;
        const std::size_t row = static_cast<std::size_t>(y - rect.top) * sprite.width;
        for (int x = left; x < right; ++x) {
            const std::size_t i = row + static_cast<std::size_t>(x - rect.left);
            const unsigned cover = sprite.cover[i];
            if (cover == 0)
                continue;
            const unsigned left_over = 255 - cover;
            const world_map::Colour map = out[x];
            const world_map::Colour colour = sprite.colour[i];
            const auto channel = [&](unsigned (*of)(world_map::Colour)) {
                // A colour of 100 with cover 127 over a map channel of 200 gives 100 + (200 * 128
                // + 127) / 255 = 200. Colour and cover are rounded separately, so the sum is held
                // to 255.
                return std::min(255u, of(colour) + (of(map) * left_over + 127) / 255);
            };
            out[x] = world_map::Rgb(channel(Red), channel(Green), channel(Blue));
        }
    }
}
