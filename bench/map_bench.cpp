// The world map in the core, each against a floor measured in the same run. Decoding: the
// demo's full-size DARKLAND.MAP and both sheets, LoadWorldMap from finding the files to the
// decoded grid and sheets, against plain reads of the three files. Rendering: the whole map at
// scale 1 (5240 x 3732) against filling the same pixels from the cell cache, every cell's
// picture copied row by row as it stands (a memcpy per cell row, no transparency, no ground).
#include "bench/support/paired.h"
#include "bench/support/plain_read.h"
#include "bench/support/run_benchmarks.h"
#include "core/world_map/cell_choice.h"
#include "core/world_map/map_cache.h"
#include "core/world_map/world_map.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace world_map;

void Decode(benchmark::State& state) {
    std::vector<char> buffer;
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] {
                bench::PlainRead("DARKLAND.MAP", buffer);
                bench::PlainRead("PICS/MAPICONS.PIC", buffer);
                bench::PlainRead("PICS/MAPICON2.PIC", buffer);
            });
        },
        [&] {
            bool whole = false;
            const double seconds = bench::SecondsOf([&] {
                const WorldMap map = LoadWorldMap();
                whole = !map.IsSchematic();
                benchmark::DoNotOptimize(map.game->grid.codes.data());
            });
            return whole ? seconds : -1;
        });
}

// The floor: each cell's picture copied whole into its place, rows from the north.
void CopyCells(const CellPictures& pictures, const CellChoice& choice, PixelBuffer& out) {
    for (int y = 0; y < choice.Height(); ++y)
        for (int x = 0; x < choice.Width(); ++x) {
            const std::uint16_t picture = choice.At(x, y);
            if (picture == CellChoice::kNoPicture)
                continue;
            const PixelPoint at = CellOrigin(x, y);
            for (int row = 0; row < kCellHeight; ++row)
                std::memcpy(out.Row(at.y + row) + at.x, pictures.Row(picture, row),
                            kCellWidth * sizeof(Colour));
        }
    benchmark::DoNotOptimize(out.pixels.data());
}

void Render(benchmark::State& state) {
    MapCache cache;
    cache.Open(fs::current_path().string());
    const WorldMap map = LoadWorldMap();
    if (cache.IsSchematic() || map.IsSchematic()) {
        state.SkipWithError("the demo's map did not load");
        return;
    }
    const CellPictures pictures(map.game->sheets);
    const CellChoice choice(map.game->grid, {});
    const PixelSize size = cache.Drawing().Size();
    PixelBuffer floor;
    floor.Resize(size.width, size.height);
    PixelBuffer out;
    bench::RunPaired(
        state, [&] { return bench::SecondsOf([&] { CopyCells(pictures, choice, floor); }); },
        [&] {
            return bench::SecondsOf([&] {
                cache.Drawing().Render({}, {0, 0, size.width, size.height}, out);
                benchmark::DoNotOptimize(out.pixels.data());
            });
        });
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path start = fs::current_path();
    gamewriter::GameDirectory game;
    gamewriter::WriteDemoGame(game.Root());
    fs::current_path(game.Root());
    benchmark::RegisterBenchmark("MapDecode", Decode)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MapRender", Render)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    const int result = bench::RunBenchmarks(
        argc, argv, {{"MapDecode", "ratio", 2.0}, {"MapRender", "ratio", 3.0}});
    fs::current_path(start);
    return result;
}
