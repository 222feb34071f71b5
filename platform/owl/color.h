// A colour of red, green and blue, as the window system's colour values hold it.
#pragma once

#include <cstdint>

struct TColor {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const TColor&, const TColor&) = default;
};

// Indexes of GetSysColor, with their Win32 values.
constexpr int COLOR_WINDOW = 5;      // the background of windows that show text
constexpr int COLOR_WINDOWTEXT = 8;  // the text on it

// The colour the user's desktop theme gives to the element; black for other indexes.
TColor GetSysColor(int index);
