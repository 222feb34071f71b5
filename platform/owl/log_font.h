// The parameters of a logical font, as a TFont was asked for them.
#pragma once

#include <cstdint>
#include <string>

struct TLogFont {
    std::string FaceName;  // cp1252
    int Height = 0;        // < 0: character height in pixels; > 0: cell height; 0: default size
    int Width = 0;         // average character width; 0: the face's own proportions
    int Escapement = 0;
    int Orientation = 0;
    int Weight = 0;
    std::uint8_t PitchAndFamily = 0;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::uint8_t CharSet = 0;
    std::uint8_t OutPrecision = 0;
    std::uint8_t ClipPrecision = 0;
    std::uint8_t Quality = 0;
};
