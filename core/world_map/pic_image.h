// The image chunk (X0) of a picture file: its size, then its pixels compressed in two stages,
// LZW codes whose bytes are run-length coded.
#pragma once

#include "core/world_map/decoded.h"
#include "core/world_map/indexed_image.h"

#include <cstdint>
#include <span>

namespace world_map {

// The game's screen: no picture of it is larger, and a larger one would cost memory without end.
inline constexpr int kMostImageWidth = 320;
inline constexpr int kMostImageHeight = 200;

// The image of an X0 chunk's payload: width and height (u16), the largest code width in bits
// (u8), then the code stream.
Decoded<IndexedImage> DecodeImageChunk(std::span<const std::uint8_t> payload);

}  // namespace world_map
