// DARKLAND.MAP decoded from the writer's bytes, and every kind of damage refused with what is
// wrong: the header, the offset table, and rows that over- or underrun their 327 tiles.
#include "core/world_map/terrain_grid.h"
#include "tools/gamewriter/map_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every row plain ground: 46 runs of 7 tiles and one of 5, 47 bytes from 3728 + 47 * row.
constexpr std::size_t kRowsStart = 4 + 4 * 931;
constexpr std::size_t kPlainRowSize = 47;

std::size_t PlainRowStart(int row) {
    return kRowsStart + kPlainRowSize * static_cast<std::size_t>(row);
}

Bytes PlainMap() {
    return gamewriter::MapFileBytes(gamewriter::TerrainMap{});
}

void SetOffset(Bytes& bytes, int row, std::uint32_t offset) {
    for (int i = 0; i < 4; ++i)
        bytes[gamewriter::RowOffsetAt(row) + i] = static_cast<std::uint8_t>(offset >> (8 * i));
}

TEST(MapFile, DecodesEveryRowOfTheGrid) {
    gamewriter::TerrainMap map;
    // Runs of every length from 1 to 40 and every code.
    std::uint32_t state = 12345;
    for (std::size_t at = 0; at < map.codes.size();) {
        state = state * 1103515245 + 12345;
        const std::size_t run = 1 + (state >> 16) % 40;
        const auto code = static_cast<std::uint8_t>((state >> 8) % 32);
        for (std::size_t i = 0; i < run && at < map.codes.size(); ++i)
            map.codes[at++] = code;
    }
    const auto decoded = world_map::DecodeMapFile(gamewriter::MapFileBytes(map));
    ASSERT_TRUE(decoded.value) << decoded.damage;
    EXPECT_EQ(decoded.value->width, 327);
    EXPECT_EQ(decoded.value->height, 931);
    EXPECT_EQ(decoded.value->codes, map.codes);
    EXPECT_EQ(PlainMap().size(), PlainRowStart(931));
}

struct Damage {
    const char* message;
    std::function<void(Bytes&)> apply;
};

TEST(MapFile, RefusesDamageSayingWhatIsWrong) {
    const Damage damages[] = {
        {"it ends within its header", [](Bytes& b) { b.clear(); }},
        {"it ends within its header", [](Bytes& b) { b.resize(3); }},
        {"it is 326 x 931 tiles, not 327 x 931", [](Bytes& b) { b[1] = 0x46; }},
        {"it is 327 x 16 tiles, not 327 x 931",
         [](Bytes& b) {
             b[2] = 0;
             b[3] = 16;
         }},
        {"it ends within its table of row offsets", [](Bytes& b) { b.resize(kRowsStart - 1); }},
        {"the offset of row 5 lies outside the rows", [](Bytes& b) { SetOffset(b, 5, 100); }},
        {"the offset of row 930 lies outside the rows",
         [](Bytes& b) { SetOffset(b, 930, static_cast<std::uint32_t>(b.size() + 1)); }},
        {"the offset of row 0 lies outside the rows",
         [](Bytes& b) { SetOffset(b, 0, 0xFFFFFFFF); }},
        {"row 7 starts before row 6",
         [](Bytes& b) { SetOffset(b, 7, static_cast<std::uint32_t>(PlainRowStart(6) - 1)); }},
        {"row 3 holds a repeat count of 0", [](Bytes& b) { b[PlainRowStart(3) + 10] = 0x00; }},
        // A repeat of 0 in a row whose tiles still add up, among its first eight-byte words and
        // among the bytes after them.
        {"row 930 holds a repeat count of 0",
         [](Bytes& b) {
             b[PlainRowStart(930) + 10] = 0x00;
             b.push_back(0xE0);
         }},
        {"row 930 holds a repeat count of 0",
         [](Bytes& b) {
             b[PlainRowStart(930) + 10] = 0x20;
             b[PlainRowStart(930) + 11] = 0xC0;
             b.push_back(0xE0);
             b.push_back(0x00);  // the row's 49th byte
         }},
        {"row 2 runs past its 327 tiles", [](Bytes& b) { b[PlainRowStart(3) - 1] = 0xC0; }},
        {"row 2 ends after 326 of its 327 tiles", [](Bytes& b) { b[PlainRowStart(2)] = 0xC0; }},
        {"row 930 runs past its 327 tiles", [](Bytes& b) { b.push_back(0x20); }},
        {"row 930 ends after 322 of its 327 tiles", [](Bytes& b) { b.pop_back(); }},
        // Two rows at one offset: the first holds no byte.
        {"row 40 ends after 0 of its 327 tiles",
         [](Bytes& b) { SetOffset(b, 41, static_cast<std::uint32_t>(PlainRowStart(40))); }},
        {"it is longer than any map can be (308165 bytes)",
         [](Bytes& b) { b.resize(world_map::kMostMapFileBytes + 1); }},
    };
    for (const Damage& damage : damages) {
        Bytes bytes = PlainMap();
        damage.apply(bytes);
        const auto decoded = world_map::DecodeMapFile(bytes);
        EXPECT_FALSE(decoded.value) << damage.message;
        EXPECT_EQ(decoded.damage, damage.message);
    }
}

// The longest file there can be: every tile a byte of its own.
TEST(MapFile, TakesTheLongestMapThereCanBe) {
    gamewriter::TerrainMap map;
    for (std::size_t i = 0; i < map.codes.size(); ++i)
        map.codes[i] = static_cast<std::uint8_t>(i % 2);
    const Bytes bytes = gamewriter::MapFileBytes(map);
    ASSERT_EQ(bytes.size(), world_map::kMostMapFileBytes);
    const auto decoded = world_map::DecodeMapFile(bytes);
    ASSERT_TRUE(decoded.value) << decoded.damage;
    EXPECT_EQ(decoded.value->codes, map.codes);
}

}  // namespace
