// The test pictures of the map: both sheets flat-coloured, every cell one palette index of its
// own, so a pixel tells which cell's picture shows there. The two sheets take palettes of
// their own; the pictures of terrain 2 (major river) are transparent in their top six rows.
#pragma once

#include "core/world_map/colour.h"
#include "core/world_map/map_sheet.h"
#include "core/world_map/pic_file.h"
#include "tools/gamewriter/map_writer.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace map_test {

inline constexpr int kGroundIndex = 0x68;
inline constexpr std::uint8_t kSeeThroughCode = 2;
inline constexpr int kSeeThroughRows = 6;

// Index 0 transparent, 1 to 255 one cell each but 0x68, the ground's: cells of codes 0 and 31,
// which nothing draws, share theirs with codes 15 and 16.
inline std::uint8_t CellIndex(int code, int column) {
    const int index = 1 + ((code % 16) * 16 + column) % 254;
    return static_cast<std::uint8_t>(index >= kGroundIndex ? index + 1 : index);
}

inline std::vector<gamewriter::Rgb6> SheetPalette(int sheet) {
    std::vector<gamewriter::Rgb6> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i & 63),
                                                static_cast<std::uint8_t>(i >> 6 | sheet << 4),
                                                static_cast<std::uint8_t>(63 - (i & 31))};
    return palette;
}

// A palette value as the VGA shows it in 8 bits.
inline unsigned Widened(std::uint8_t value) {
    return static_cast<unsigned>(value << 2 | value >> 4);
}

inline world_map::Colour PaletteColour(int sheet, int index) {
    const gamewriter::Rgb6 rgb = SheetPalette(sheet)[static_cast<std::size_t>(index)];
    return world_map::Rgb(Widened(rgb.red), Widened(rgb.green), Widened(rgb.blue));
}

inline world_map::Colour CellColour(int code, int column) {
    return PaletteColour(code / 16, CellIndex(code, column));
}

inline world_map::Colour GroundColour() {
    return PaletteColour(0, kGroundIndex);
}

inline std::vector<std::uint8_t>
SheetBytes(int sheet, gamewriter::Codes codes = gamewriter::Codes::kLiterals) {
    const gamewriter::Picture picture =
        gamewriter::MapSheet([sheet](int row, int column, int, int y) -> std::uint8_t {
            const int code = sheet * 16 + row;
            return code == kSeeThroughCode && y < kSeeThroughRows ? 0 : CellIndex(code, column);
        });
    return gamewriter::PicFileBytes(SheetPalette(sheet), picture, codes);
}

// Both sheets as the reader decodes them.
inline std::array<world_map::MapSheet, world_map::kSheets> DecodedSheets() {
    std::array<world_map::MapSheet, world_map::kSheets> sheets;
    for (int sheet = 0; sheet < world_map::kSheets; ++sheet) {
        auto file = world_map::DecodePicFile(SheetBytes(sheet));
        auto decoded = world_map::SheetOf(std::move(file.value.value()));
        if (!decoded.value)
            throw std::runtime_error(decoded.damage);
        sheets[static_cast<std::size_t>(sheet)] = std::move(*decoded.value);
    }
    return sheets;
}

}  // namespace map_test
