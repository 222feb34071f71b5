// A colour of red, green and blue, as the window system's colour values hold it.
#pragma once

#include <cstdint>

struct TColor {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const TColor&, const TColor&) = default;
};

namespace owl {

// Indexes of GetSysColor, with their Win32 values.
constexpr int ColorWindow = 5;          // the background of windows that show text
constexpr int ColorWindowText = 8;      // the text on it
constexpr int ColorHighlight = 13;      // the background of what is selected
constexpr int ColorHighlightText = 14;  // the text on it

// The colour the user's desktop theme gives to the element; black for other indexes.
TColor GetSysColor(int index);

}  // namespace owl
