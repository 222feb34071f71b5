// The world map in the core, each against a floor measured in the same run. Decoding:
// LoadWorldMap from finding the files to the decoded grid and sheets, against plain reads of the
// three files, for a DARKLAND.MAP as busy as the game's own (about 150 KB) and for the demo's
// smoother one; and against those reads with the decoded bytes written into fresh memory, the
// least any decoder that hands back the whole grid must do. Rendering: the whole map at scale 1
// (5240 x 3732) against filling the same pixels from the cell cache, every cell's picture
// copied row by row as it stands (a memcpy per cell row, no transparency, no ground).
#include "bench/support/busy_map.h"
#include "bench/support/paired.h"
#include "bench/support/plain_read.h"
#include "bench/support/run_benchmarks.h"
#include "core/world_map/cell_choice.h"
#include "core/world_map/map_cache.h"
#include "core/world_map/pic_image.h"
#include "core/world_map/terrain_grid.h"
#include "core/world_map/world_map.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"
#include "tools/gamewriter/game_writer.h"
#include "tools/gamewriter/map_writer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace world_map;

void ReadFiles(std::vector<char>& buffer) {
    bench::PlainRead("DARKLAND.MAP", buffer);
    bench::PlainRead("PICS/MAPICONS.PIC", buffer);
    bench::PlainRead("PICS/MAPICON2.PIC", buffer);
}

// The seconds LoadWorldMap takes, or -1 when it does not decode the map whole.
double DecodeSeconds() {
    bool whole = false;
    const double seconds = bench::SecondsOf([&] {
        const WorldMap map = LoadWorldMap();
        whole = !map.IsSchematic();
        benchmark::DoNotOptimize(map.game->grid.codes.data());
    });
    return whole ? seconds : -1;
}

void Decode(benchmark::State& state, const fs::path& game) {
    fs::current_path(game);
    std::vector<char> buffer;
    bench::RunPaired(
        state, [&] { return bench::SecondsOf([&] { ReadFiles(buffer); }); }, DecodeSeconds);
}

// The second floor: the reads, and the grid's and both sheets' bytes filled in memory as fresh
// as the decoder's.
void DecodeOverWrites(benchmark::State& state, const fs::path& game) {
    fs::current_path(game);
    std::vector<char> buffer;
    constexpr std::size_t kSheetBytes = std::size_t{kMostImageWidth} * kMostImageHeight;
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] {
                ReadFiles(buffer);
                const std::vector<std::uint8_t> grid(std::size_t{kGridWidth} * kGridHeight, 1);
                const std::vector<std::uint8_t> sheet0(kSheetBytes, 1), sheet1(kSheetBytes, 1);
                benchmark::DoNotOptimize(grid.data());
                benchmark::DoNotOptimize(sheet0.data());
                benchmark::DoNotOptimize(sheet1.data());
            });
        },
        DecodeSeconds);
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

void Render(benchmark::State& state, const fs::path& game) {
    fs::current_path(game);
    MapCache cache;
    cache.Open(game.string());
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
    gamewriter::GameDirectory busy;
    gamewriter::WriteFile(busy.Root() / "DARKLAND.MAP",
                          gamewriter::MapFileBytes(bench::BusyTerrain()));
    fs::copy(game.Root() / "PICS", busy.Root() / "PICS");
    using Measure = void (*)(benchmark::State&, const fs::path&);
    struct Registered {
        const char* name;
        Measure measure;
        fs::path root;
        benchmark::TimeUnit unit;
    };
    for (const Registered& r :
         {Registered{"MapDecode", Decode, busy.Root(), benchmark::kMicrosecond},
          Registered{"MapDecodeDemo", Decode, game.Root(), benchmark::kMicrosecond},
          Registered{"MapDecodeOverWrites", DecodeOverWrites, busy.Root(), benchmark::kMicrosecond},
          Registered{"MapRender", Render, game.Root(), benchmark::kMillisecond}})
        benchmark::RegisterBenchmark(r.name, [measure = r.measure, root = r.root](
                                                 benchmark::State& state) { measure(state, root); })
            ->UseManualTime()
            ->Unit(r.unit);
    const int result = bench::RunBenchmarks(
        argc, argv, {{"MapDecode", "ratio", 2.0}, {"MapRender", "ratio", 3.0}});
    fs::current_path(start);
    return result;
}
