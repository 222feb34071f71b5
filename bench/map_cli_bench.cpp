// zarvik-cli --map as a user runs it, a whole process from start to exit, against encoding the
// same picture with the same PNG writer: the demo's fullest save game (460 events, every
// location slot filled) on the demo's full-size map, and a save game of 32 767 quests on the
// same map. The SVG embeds the terrain, the PNG holds the marks too; the floor encodes the
// very picture each writes. Also the process's peak memory (in MiB).
#include "bench/support/child_process.h"
#include "bench/support/paired.h"
#include "bench/support/quest_game.h"
#include "bench/support/run_benchmarks.h"
#include "cli/map_places.h"
#include "cli/map_scene.h"
#include "cli/map_terrain.h"
#include "cli/mark_pixels.h"
#include "cli/png_file.h"
#include "core/save_directory.h"
#include "core/save_game_reader.h"
#include "core/world_map/map_cache.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"
#include "tools/gamewriter/demo_map.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kKiBPerMB = 1024;

// The picture the program encodes for `map` from the save game of `suffix` in `root`: the
// terrain of its cut, and for a PNG file the marks over it.
std::optional<RgbImage> PictureOf(const fs::path& root, const std::string& suffix,
                                  const MapOptions& map) {
    const fs::path start = fs::current_path();
    fs::current_path(root);
    std::optional<RgbImage> image;
    auto read = core::ReadSaveGame(core::SaveGamePath(suffix), suffix);
    if (const auto* game = std::get_if<core::SaveGame>(&read)) {
        const MapScene scene = SceneOf(*game, map);
        world_map::MapCache cache;
        cache.Open(root.string());
        cache.SetPlaces(MapPlaces(game->locations));
        if (!cache.IsSchematic()) {
            image = TerrainImage(cache.Drawing(), scene);
            if (map.png)
                DrawMarks(scene, *image);
        }
    }
    fs::current_path(start);
    return image;
}

// The cli's whole run against stb encoding the picture the cli draws, measured side by side.
void MeasureMap(benchmark::State& state, const fs::path& root, const std::string& suffix,
                const MapOptions& map, const std::vector<std::string>& cli) {
    const std::optional<RgbImage> image = PictureOf(root, suffix, map);
    if (!image) {
        state.SkipWithError("the save game or its map did not load");
        return;
    }
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] { benchmark::DoNotOptimize(PngBytes(*image)->data()); });
        },
        [&] { return bench::RunToNull(cli, root); });
    state.counters["pixels_M"] = image->width * static_cast<double>(image->height) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(bench::PeakKiB(cli, root)) / kKiBPerMB;
}

void Register(const std::string& name, const fs::path& root, const std::string& suffix,
              const std::string& file) {
    MapOptions map;
    map.file = file;
    map.png = file.ends_with(".png");
    const std::vector<std::string> cli = {ZARVIK_CLI, "--map", file, suffix};
    benchmark::RegisterBenchmark(
        name.c_str(), [=](benchmark::State& state) { MeasureMap(state, root, suffix, map, cli); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    gamewriter::GameDirectory demo;
    gamewriter::WriteDemoGame(demo.Root());
    Register("CliMap/demo", demo.Root(), gamewriter::kLargestDemoSuffix, "map.svg");
    Register("CliMapPng/demo", demo.Root(), gamewriter::kLargestDemoSuffix, "map.png");
    // The benchmarks' largest save game among the demo's map files.
    gamewriter::GameDirectory large;
    bench::WriteQuestGame(large.Root(), 32767);
    for (const char* file : {"DARKLAND.MAP", "PICS"})
        fs::copy(demo.Root() / file, large.Root() / file, fs::copy_options::recursive);
    Register("CliMap/32767", large.Root(), bench::kQuestSuffix, "map.svg");
    return bench::RunBenchmarks(argc, argv,
                                {{"CliMap", "ratio", 2.0}, {"CliMapPng", "ratio", 2.0}});
}
