// The marks over zarvik-cli's map, in pixels of the image, whatever its scale, as the window
// keeps them: a quest's shape with its number on the east, marks of one place side by side, and
// the party's star.
#pragma once

#include "core/quest_mark.h"
#include "core/world_map/map_geometry.h"

#include <array>
#include <string>

// What a mark or a name covers, in pixels of the image.
struct ImageBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Meets(const ImageBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Holds(const ImageBox& other) const {
        return left <= other.left && top <= other.top && other.right <= right &&
               other.bottom <= bottom;
    }
    ImageBox Moved(world_map::PixelPoint by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
};

// One unit of the outlines' grid (core::kMarkUnits across a shape) is one pixel.
inline constexpr int kMarkSide = core::kMarkUnits;
inline constexpr int kMarkHalf = kMarkSide / 2;
inline constexpr int kNumberGap = 2;     // between the shape and its number
inline constexpr int kDigitAdvance = 6;  // each digit of the number
inline constexpr int kNumberBaseline = 4;
inline constexpr int kMarkFontSize = 11;

// Where the number of a mark begins, east of the shape centred at 0, 0.
inline constexpr int kNumberLeft = kMarkHalf + kNumberGap;

// What a quest's mark covers, its shape centred at 0, 0: the shape, then the number and a
// pixel to keep it from the next mark.
inline ImageBox MarkBox(const std::string& number) {
    const int width = kMarkSide + kNumberGap + static_cast<int>(number.size()) * kDigitAdvance + 1;
    return {-kMarkHalf, -kMarkHalf, -kMarkHalf + width, kMarkHalf};
}

// The party's star about its centre: five points nine pixels out, four between.
inline constexpr std::array<world_map::PixelPoint, 10> kPartyStar{
    {{0, -9}, {2, -3}, {9, -3}, {4, 1}, {5, 7}, {0, 4}, {-5, 7}, {-4, 1}, {-9, -3}, {-2, -3}}};
inline constexpr ImageBox kPartyBox{-9, -9, 10, 8};

// The colours of the marks' outlines and of the rim round their numbers, and the party's fill.
inline constexpr core::MarkColour kInk{0, 0, 0};
inline constexpr core::MarkColour kRim{255, 255, 255};
inline constexpr core::MarkColour kPartyFill{255, 215, 0};
