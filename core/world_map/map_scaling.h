// Any whole-number scale of a map drawn in its own pixels: enlarged, each pixel repeated; or
// reduced, each block of pixels made one of their mean colour.
#pragma once

#include "core/world_map/map_geometry.h"
#include "core/world_map/map_scale.h"
#include "core/world_map/pixel_buffer.h"

#include <cstddef>
#include <functional>

namespace world_map {

// Draws the map's own pixels of `area` into `out`, a row of `stride` colours after the other.
using UnscaledDraw = std::function<void(PixelRect area, Colour* out, std::ptrdiff_t stride)>;

// Fills `out` with `area` of the map at `scale` through `draw`.
void RenderScaled(const UnscaledDraw& draw, MapScale scale, PixelRect area, PixelBuffer& out);

}  // namespace world_map
