// The game's picture files: a sequence of chunks, each a two-byte tag, a u16 payload length and
// the payload. A palette chunk (M0) and an image chunk (X0) are what a picture holds.
#pragma once

#include "core/world_map/decoded.h"
#include "core/world_map/indexed_image.h"
#include "core/world_map/palette.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace world_map {

struct PicFile {
    std::optional<Palette> palette;
    std::optional<IndexedImage> image;
};

// A palette and an image, each in the longest chunk there can be: a reader needs no more, so a
// larger file is read only one byte further, to tell that it is larger.
inline constexpr std::size_t kMostPicFileBytes = 2 * (4 + std::size_t{0xFFFF});

Decoded<PicFile> DecodePicFile(std::span<const std::uint8_t> bytes);

}  // namespace world_map
