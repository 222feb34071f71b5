// The map grid of terrain codes, and DARKLAND.MAP decoded into it.
#pragma once

#include "core/world_map/decoded.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace world_map {

inline constexpr int kGridWidth = 327;
inline constexpr int kGridHeight = 931;

// Terrain codes 0 to 31, row by row from the north, each row from the west.
struct TerrainGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> codes;

    static TerrainGrid Blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t At(int x, int y) const { return codes[Index(x, y)]; }
    std::uint8_t& At(int x, int y) { return codes[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// The longest DARKLAND.MAP that can be whole: every tile in a byte of its own. A reader needs
// no more, so a larger file is read only one byte further, to tell that it is larger.
inline constexpr std::size_t kMostMapFileBytes =
    4 + 4 * std::size_t{kGridHeight} + std::size_t{kGridWidth} * kGridHeight;

// The grid of a DARKLAND.MAP of the game's size, or what is wrong with the bytes.
Decoded<TerrainGrid> DecodeMapFile(std::span<const std::uint8_t> bytes);

}  // namespace world_map
