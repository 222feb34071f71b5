// DARKLAND.MAP: width and height (big-endian u16), one u32 file offset per row, then the rows,
// each a run-length code of exactly `width` tiles in bytes RRRCCCCC (repeat 1 to 7, code 0 to
// 31). A row runs to the next row's offset, the last one to the end of the file.
#include "core/world_map/terrain_grid.h"

#include "core/world_map/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace world_map {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kOffsetSize = 4;
constexpr std::size_t kTableEnd = kHeaderSize + kOffsetSize * kGridHeight;
constexpr int kRepeatShift = 5;
constexpr std::uint8_t kCodeMask = 0x1F;

unsigned BigEndian16(const std::uint8_t* bytes) {
    return static_cast<unsigned>(bytes[0] << 8 | bytes[1]);
}

std::size_t RowOffset(std::span<const std::uint8_t> bytes, int row) {
    const std::uint8_t* at = bytes.data() + kHeaderSize + kOffsetSize * row;
    return static_cast<std::size_t>(at[0] | at[1] << 8 | at[2] << 16) |
           static_cast<std::size_t>(at[3]) << 24;
}

std::string Row(int row) {
    return Text("row ", row);
}

// A row whose repeats are all 1 to 7 and add up to its width, checked apart from the expansion
// and eight runs at a time, so that the expansion itself needs no checks.
bool IsWholeRow(std::span<const std::uint8_t> runs) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kRepeats = 0x0707070707070707;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    std::size_t tiles = 0;
    std::size_t at = 0;
    for (; at + 8 <= runs.size(); at += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, runs.data() + at, sizeof eight);
        const std::uint64_t repeats = eight >> kRepeatShift & kRepeats;
        if ((repeats - kOnes) & ~repeats & kHighs)  // a repeat of 0
            return false;
        tiles += (repeats * kOnes) >> 56;  // at most 8 x 7, so no byte carries
    }
    for (; at < runs.size(); ++at) {
        const int repeat = runs[at] >> kRepeatShift;
        if (repeat == 0)
            return false;
        tiles += static_cast<std::size_t>(repeat);
    }
    return tiles == kGridWidth;
}

// Where a row is not whole: its first fault.
std::string RowDamage(std::span<const std::uint8_t> runs, int row) {
    int filled = 0;
    for (const std::uint8_t run : runs) {
        const int repeat = run >> kRepeatShift;
        if (repeat == 0)
            return Text(Row(row), " holds a repeat count of 0");
        if (filled + repeat > kGridWidth)
            return Text(Row(row), " runs past its ", kGridWidth, " tiles");
        filled += repeat;
    }
    return Text(Row(row), " ends after ", filled, " of its ", kGridWidth, " tiles");
}

// Expands one row's runs into `tiles`, which has room for kGridWidth and kSpill more: each run
// is stored as eight bytes, and the next run, or the next row, overwrites what lies beyond it.
constexpr int kSpill = 7;

std::string DecodeRow(std::span<const std::uint8_t> runs, std::uint8_t* tiles, int row) {
    if (!IsWholeRow(runs))
        return RowDamage(runs, row);
#pragma GCC unroll 4
    for (const std::uint8_t run : runs) {
        const std::uint64_t eight = (run & kCodeMask) * std::uint64_t{0x0101010101010101};
        std::memcpy(tiles, &eight, sizeof eight);
        tiles += run >> kRepeatShift;
    }
    return {};
}

// What is wrong with the header or the offset table, or nothing.
std::string TableDamage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMostMapFileBytes)
        return Text("it is longer than any map can be (", kMostMapFileBytes, " bytes)");
    if (bytes.size() < kHeaderSize)
        return "it ends within its header";
    const unsigned width = BigEndian16(bytes.data());
    const unsigned height = BigEndian16(bytes.data() + 2);
    if (width != kGridWidth || height != kGridHeight)
        return Text("it is ", width, " x ", height, " tiles, not ", kGridWidth, " x ", kGridHeight);
    if (bytes.size() < kTableEnd)
        return "it ends within its table of row offsets";
    std::size_t previous = kTableEnd;
    for (int row = 0; row < kGridHeight; ++row) {
        const std::size_t offset = RowOffset(bytes, row);
        if (offset < kTableEnd || offset > bytes.size())
            return Text("the offset of ", Row(row), " lies outside the rows");
        if (offset < previous)
            return Text(Row(row), " starts before ", Row(row - 1));
        previous = offset;
    }
    return {};
}

}  // namespace

Decoded<TerrainGrid> DecodeMapFile(std::span<const std::uint8_t> bytes) {
    if (std::string damage = TableDamage(bytes); !damage.empty())
        return Decoded<TerrainGrid>::Damaged(std::move(damage));
    TerrainGrid grid = TerrainGrid::Blank(kGridWidth, kGridHeight);
    // Each row spills into the next, which is decoded after it; the last into a room of its own.
    std::array<std::uint8_t, kGridWidth + kSpill> last{};
    for (int row = 0; row < kGridHeight; ++row) {
        const bool isLast = row + 1 == kGridHeight;
        const std::size_t start = RowOffset(bytes, row);
        const std::size_t end = isLast ? bytes.size() : RowOffset(bytes, row + 1);
        std::string damage = DecodeRow(bytes.subspan(start, end - start),
                                       isLast ? last.data() : &grid.At(0, row), row);
        if (!damage.empty())
            return Decoded<TerrainGrid>::Damaged(std::move(damage));
    }
    std::copy_n(last.begin(), kGridWidth, &grid.At(0, kGridHeight - 1));
    return {std::move(grid), {}};
}

}  // namespace world_map
