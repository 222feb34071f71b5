// A small picture drawn once and blended over the map's pixels as often as it shows: its colours,
// already weighed by how much of each pixel they cover, and that cover.
#pragma once

#include "core/world_map/colour.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/pixel_buffer.h"
#include "platform/owl/dc.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"

#include <cstdint>
#include <functional>
#include <vector>

struct Sprite {
    int width = 0;
    int height = 0;
    TPoint anchor;                          // the pixel that goes on the point it marks
    std::vector<world_map::Colour> colour;  // weighed by the cover
    std::vector<std::uint8_t> cover;        // 0 (none) .. 255 (whole)

    // Where it lies when its anchor is at the point.
    TRect RectAt(const TPoint& at) const {
        return {at.x - anchor.x, at.y - anchor.y, at.x - anchor.x + width,
                at.y - anchor.y + height};
    }
};

// What `draw` draws into a width x height picture, drawn twice, on black and on white: what
// the background changes tells how much each pixel is covered.
Sprite DrawnSprite(int width, int height, const TPoint& anchor,
                   const std::function<void(TDC&)>& draw);

// The sprite over the pixels of the area, its anchor at the point.
void BlendSprite(const Sprite& sprite, const TPoint& at, world_map::PixelBuffer& pixels,
                 world_map::PixelRect area);
