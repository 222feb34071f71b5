// Row lengths from a smooth swell, so that short and long rows come in stretches as the sea and
// the land do; runs and codes from a fixed seed, so that every run measures the same bytes.
#include "bench/support/busy_map.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace bench {
namespace {

constexpr int kShortestRow = 60;
constexpr int kLongestRow = 210;
constexpr int kSwellRows = 233;
constexpr int kMostRepeat = 7;
constexpr unsigned kCodes = 25;  // the grid's terrains: ground to bridge

int RowBytes(int row) {
    const double swell = (1 + std::sin(2 * std::numbers::pi * row / kSwellRows)) / 2;
    return kLongestRow - static_cast<int>((kLongestRow - kShortestRow) * swell * swell);
}

// `runs` lengths of 1 to 7 that add up to the map's width.
std::vector<int> RunLengths(int runs, std::mt19937& random) {
    std::vector<int> lengths(static_cast<std::size_t>(runs), 1);
    for (int left = gamewriter::kMapWidth - runs; left > 0;) {
        int& length = lengths[random() % lengths.size()];
        if (length < kMostRepeat) {
            ++length;
            --left;
        }
    }
    return lengths;
}

}  // namespace

gamewriter::TerrainMap BusyTerrain() {
    gamewriter::TerrainMap map;
    std::mt19937 random(1488);
    for (int y = 0; y < map.height; ++y) {
        unsigned code = 0;
        int x = 0;
        for (const int length : RunLengths(RowBytes(y), random)) {
            code = static_cast<unsigned>((code + 1 + random() % (kCodes - 1)) % kCodes);
            for (int i = 0; i < length; ++i)
                map.At(x++, y) = static_cast<std::uint8_t>(code);
        }
    }
    return map;
}

}  // namespace bench
