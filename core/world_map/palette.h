// A picture file's palette: the game's 6-bit colours of a range of indices, in 8-bit colours.
#pragma once

#include "core/world_map/colour.h"
#include "core/world_map/decoded.h"

#include <array>
#include <cstdint>
#include <span>

namespace world_map {

struct Palette {
    int first = 0;
    int last = -1;
    std::array<Colour, 256> colours{};  // black outside first..last

    bool Covers(int from, int to) const { return first <= from && last >= to; }
};

// The palette of an M0 chunk's payload: first and last index, then an RGB triple for each.
Decoded<Palette> DecodePaletteChunk(std::span<const std::uint8_t> payload);

}  // namespace world_map
