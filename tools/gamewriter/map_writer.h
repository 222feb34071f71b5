// Writes the game's map files: DARKLAND.MAP from a grid of terrain codes, and the two sheets of
// cell pictures, PICS/MAPICONS.PIC and PICS/MAPICON2.PIC. It states the layouts on its own.
#pragma once

#include "tools/gamewriter/picture_writer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace gamewriter {

inline constexpr int kMapWidth = 327;
inline constexpr int kMapHeight = 931;

// Terrain codes 0 to 31, row by row from the north.
struct TerrainMap {
    int width = kMapWidth;
    int height = kMapHeight;
    std::vector<std::uint8_t> codes =
        std::vector<std::uint8_t>(std::size_t{kMapWidth} * kMapHeight);

    std::uint8_t& At(int x, int y) { return codes.at(static_cast<std::size_t>(y) * width + x); }
};

// Width and height big-endian, a u32 file offset per row, then each row as bytes RRRCCCCC,
// runs of 1 to 7 tiles.
std::vector<std::uint8_t> MapFileBytes(const TerrainMap& map);

// Where the offset of row `row` stands in the file.
std::size_t RowOffsetAt(int row);

// A sheet: 320 x 200 pixels whose top-left 16 x 16 cells of 16 x 12 pixels show the cell of
// sheet row r and column c at (16c, 12r), each pixel from paint(r, c, x, y) with x and y
// within the cell; the rest of the sheet is index 0.
inline constexpr int kSheetWidth = 320;
inline constexpr int kSheetHeight = 200;
using CellPainter = std::function<std::uint8_t(int row, int column, int x, int y)>;
Picture MapSheet(const CellPainter& paint);

// DARKLAND.MAP and PICS/ with both sheets in `directory`.
void WriteMapFiles(const std::filesystem::path& directory, const TerrainMap& map,
                   std::span<const std::uint8_t> sheet0, std::span<const std::uint8_t> sheet1);

}  // namespace gamewriter
