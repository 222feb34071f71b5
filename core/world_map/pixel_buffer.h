// A plain picture in colours, row by row from the top: what the map is rendered into.
#pragma once

#include "core/world_map/colour.h"

#include <cstddef>
#include <vector>

namespace world_map {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    // Keeps the room already held; the pixels' colours are left undefined.
    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    Colour* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Colour* Row(int y) const {
        return pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    }
    Colour At(int x, int y) const { return Row(y)[x]; }
};

}  // namespace world_map
