// The parameter and result words that travel with a window message, as Win32 sizes them.
#pragma once

#include <cstdint>

using TParam1 = std::uintptr_t;
using TParam2 = std::intptr_t;
using TResult = std::intptr_t;

constexpr std::uint16_t LoWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>(value);
}
constexpr std::uint16_t HiWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>(value >> 16);
}
constexpr TParam1 MakeParam1(unsigned low, unsigned high) {
    return (low & 0xFFFFu) | ((high & 0xFFFFu) << 16);
}
constexpr TParam2 MakeParam2(unsigned low, unsigned high) {
    return static_cast<TParam2>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
