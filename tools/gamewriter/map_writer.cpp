// The map's files written byte by byte.
#include "tools/gamewriter/map_writer.h"

#include "tools/gamewriter/game_writer.h"

namespace gamewriter {
namespace {

// Builds the map file and the picture sheets in memory, then puts them on disk. MapFileBytes makes
// one pass over the grid, packing each row into run bytes and filling in that row's offset as it
// goes. MapSheet asks its painter for every pixel of the cell area. WriteMapFiles takes the sheets
// as finished bytes, so the caller encodes them first.
constexpr std::size_t kHeaderSize = 4;
constexpr int kMostRepeat = 7;
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 12;
constexpr int kCellsPerSide = 16;

}  // namespace

std::size_t RowOffsetAt(int row) {
    return kHeaderSize + 4 * static_cast<std::size_t>(row);
}

std::vector<std::uint8_t> MapFileBytes(const TerrainMap& map) {
    // The header and the whole offset table are reserved up front, so the first row's bytes land
    // right behind them: with 2 rows, at 4 + 4 * 2 = 12.
    std::vector<std::uint8_t> out(RowOffsetAt(map.height));
    out[0] = static_cast<std::uint8_t>(map.width >> 8);
    out[1] = static_cast<std::uint8_t>(map.width & 0xFF);
    out[2] = static_cast<std::uint8_t>(map.height >> 8);
    out[3] = static_cast<std::uint8_t>(map.height & 0xFF);
    for (int y = 0; y < map.height; ++y) {
        const std::size_t offset = out.size();
        // Least significant byte first, unlike the width and height above.
        for (int i = 0; i < 4; ++i)
            out[RowOffsetAt(y) + i] = static_cast<std::uint8_t>(offset >> (8 * i) & 0xFF);
        const std::uint8_t* row = map.codes.data() + static_cast<std::size_t>(y) * map.width;
        for (int x = 0; x < map.width;) {
            // A run stops at the row's end, so each row decodes on its own from its offset.
            int repeat = 1;
            while (x + repeat < map.width && repeat < kMostRepeat && row[x + repeat] == row[x])
                ++repeat;
            // The count has three bits, hence the limit of 7: nine tiles of code 5 become 0xE5 (7
            // of them) and 0x45 (2).
            out.push_back(static_cast<std::uint8_t>(repeat << 5 | (row[x] & 0x1F)));
            x += repeat;
        }
    }
    return out;
}

Picture MapSheet(const CellPainter& paint) {
    Picture sheet = Picture::Blank(kSheetWidth, kSheetHeight);
    for (int row = 0; row < kCellsPerSide; ++row)
        for (int column = 0; column < kCellsPerSide; ++column)
            for (int y = 0; y < kCellHeight; ++y)
                for (int x = 0; x < kCellWidth; ++x)
                    sheet.At(column * kCellWidth + x, row * kCellHeight + y) =
                        paint(row, column, x, y);
    return sheet;
}

void WriteMapFiles(const std::filesystem::path& directory, const TerrainMap& map,
                   std::span<const std::uint8_t> sheet0, std::span<const std::uint8_t> sheet1) {
    WriteFile(directory / "DARKLAND.MAP", MapFileBytes(map));
    std::filesystem::create_directories(directory / "PICS");
    WriteFile(directory / "PICS" / "MAPICONS.PIC", sheet0);
    WriteFile(directory / "PICS" / "MAPICON2.PIC", sheet1);
}

}  // namespace gamewriter
