// Stage 1 of a picture's decompression: LZW codes, packed least significant bit first, 9 bits
// wide at first and one bit wider each time the dictionary fills what the width can name, up to
// the largest width; then the dictionary starts again at 9 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace world_map {

inline constexpr int kLeastCodeWidth = 9;
inline constexpr int kMostCodeWidth = 12;

// No string of the dictionary is longer.
inline constexpr std::size_t kLongestString = std::size_t{1} << kMostCodeWidth;

struct LzwBytes {
    std::size_t size = 0;
    std::string damage;  // set when a bad code stopped the codes after `size` bytes
};

// Writes the bytes of the codes in `stream` into `out` until at least `enough` have come out or
// the codes end; `out` holds `enough` and kLongestString more. `largestWidth` lies between
// kLeastCodeWidth and kMostCodeWidth.
LzwBytes ExpandCodes(std::span<const std::uint8_t> stream, int largestWidth, std::size_t enough,
                     std::uint8_t* out);

}  // namespace world_map
