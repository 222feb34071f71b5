// How one fuzz input holds an item list and a save game: the item list's length in two
// little-endian bytes, the item list, then the save game.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct FuzzGame {
    std::span<const std::uint8_t> items;
    std::span<const std::uint8_t> save;
};

// Any input splits: a length beyond the input leaves the save game empty.
inline FuzzGame SplitFuzzInput(std::span<const std::uint8_t> input) {
    if (input.size() < 2)
        return {{}, input};
    const std::size_t wanted = input[0] | (input[1] << 8);
    const auto rest = input.subspan(2);
    const std::size_t length = std::min(wanted, rest.size());
    return {rest.first(length), rest.subspan(length)};
}

inline std::vector<std::uint8_t> JoinFuzzInput(std::span<const std::uint8_t> items,
                                               std::span<const std::uint8_t> save) {
    const std::size_t length = std::min<std::size_t>(items.size(), 0xFFFF);
    std::vector<std::uint8_t> input{static_cast<std::uint8_t>(length & 0xFF),
                                    static_cast<std::uint8_t>(length >> 8)};
    input.insert(input.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(length));
    input.insert(input.end(), save.begin(), save.end());
    return input;
}
