// A picture in plain pixels, as a program renders it itself: 0xFFRRGGBB, row by row from the top.
#pragma once

#include <cstdint>

struct TPixels {
    const std::uint32_t* Bits = nullptr;  // Width x Height, rows one after the other
    int Width = 0;
    int Height = 0;
};
