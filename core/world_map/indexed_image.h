// A picture of palette indices, row by row from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace world_map {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace world_map
