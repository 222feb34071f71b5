// Stage 1 of a picture's decompression: LZW codes, packed least significant bit first, 9 bits
// wide at first and one bit wider each time the dictionary fills what the width can name, up to
// the largest width; then the dictionary starts again at 9 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace world_map {

inline constexpr int kLeastCodeWidth = 9;
inline constexpr int kMostCodeWidth = 12;

struct LzwBytes {
    std::vector<std::uint8_t> bytes;
    std::string damage;  // set when a bad code stopped the codes after `bytes`
};

// The bytes of the codes in `stream` until at least `enough` have come out or the codes end;
// `largestWidth` lies between kLeastCodeWidth and kMostCodeWidth.
LzwBytes ExpandCodes(std::span<const std::uint8_t> stream, int largestWidth, std::size_t enough);

}  // namespace world_map
