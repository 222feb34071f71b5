// Where the grid's cells lie in the map's pixels: every cell a 16 x 12 picture, rows 4 px
// apart so that each overlaps the two above it, odd rows shifted half a cell to the east.
#pragma once

namespace world_map {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(PixelRect, PixelRect) = default;
};

inline constexpr int kCellWidth = 16;
inline constexpr int kCellHeight = 12;
inline constexpr int kRowStep = 4;
inline constexpr int kOddRowShift = kCellWidth / 2;

// Division rounded towards minus infinity, for pixels west or north of the map.
constexpr int FloorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

constexpr bool IsOddRow(int y) {
    return y % 2 != 0;
}

// The top-left pixel of cell (x, y)'s picture.
constexpr PixelPoint CellOrigin(int x, int y) {
    return {kCellWidth * x + (IsOddRow(y) ? kOddRowShift : 0), kRowStep * y};
}

// Where a mark for cell (x, y) is centred: the middle of the ground its picture stands for.
constexpr PixelPoint MarkerCentre(int x, int y) {
    const PixelPoint origin = CellOrigin(x, y);
    return {origin.x + kCellWidth / 2, origin.y + 8};
}

// The pixels a grid of `width` x `height` cells covers: 5240 x 3732 for the game's map.
constexpr PixelSize MapPixelSize(int width, int height) {
    return {kCellWidth * width + kOddRowShift, kRowStep * (height - 1) + kCellHeight};
}

}  // namespace world_map
