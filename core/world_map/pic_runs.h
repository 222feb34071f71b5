// Stage 2 of a picture's decompression, over the whole output of stage 1: the first byte is a
// literal; 0x90 0x00 is a literal 0x90; 0x90 n (n >= 2) repeats the byte before it so that it
// stands n times in all; 0x90 0x01 is damage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace world_map {

struct RunPixels {
    std::size_t filled = 0;
    std::string damage;  // set when a bad run stopped the pixels after `filled`
};

// Fills `pixels` from the start, as far as `bytes` reach.
RunPixels ExpandRuns(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels);

}  // namespace world_map
