// A picture in plain pixels, as a program renders it itself: 0xFFRRGGBB (the top byte is not
// looked at), row by row from the top; a part of a larger picture too.
#pragma once

#include <cstdint>

struct TPixels {
    const std::uint32_t* Bits = nullptr;  // the top-left pixel
    int Width = 0;
    int Height = 0;
    int Stride = 0;  // pixels from the start of one row to the next; 0: Width
    int RowStep() const { return Stride > 0 ? Stride : Width; }
};
