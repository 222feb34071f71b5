// The colour of a pixel: 0xFFRRGGBB, opaque.
#pragma once

#include <cstdint>

namespace world_map {

using Colour = std::uint32_t;

constexpr Colour Rgb(unsigned red, unsigned green, unsigned blue) {
    // Each channel is cut to its low 8 bits, so 256 becomes 0 instead of spilling into the channel
    // above it.
    return 0xFF000000u | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

constexpr unsigned Red(Colour colour) {
    return colour >> 16 & 0xFF;
}
constexpr unsigned Green(Colour colour) {
    return colour >> 8 & 0xFF;
}
constexpr unsigned Blue(Colour colour) {
    return colour & 0xFF;
}

}  // namespace world_map
