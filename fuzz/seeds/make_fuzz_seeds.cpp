// make-fuzz-seeds DIR: writes the seed inputs of each fuzz target into DIR/<target>, made with
// the test byte writer: the worked example, its variants at the edges of the layout, and the
// demo game.
#include "fuzz/fuzz_input.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using gamewriter::SaveGame;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Seeds {
public:
    explicit Seeds(std::filesystem::path directory) : directory_(std::move(directory)) {
        std::filesystem::create_directories(directory_);
    }

    void Add(std::span<const std::uint8_t> items, std::span<const std::uint8_t> save) {
        const auto input = JoinFuzzInput(items, save);
        const auto path = directory_ / ("seed-" + std::to_string(++count_));
        gamewriter::WriteFile(path, input);
    }

    void Add(const std::vector<std::uint8_t>& items, const SaveGame& save) {
        Add(items, gamewriter::SaveGameBytes(save));
    }

private:
    std::filesystem::path directory_;
    int count_ = 0;
};

void AddExampleVariants(Seeds& seeds) {
    const auto items = gamewriter::ItemListBytes(gamewriter::ExampleItems());
    SaveGame save = gamewriter::AnnaSave();
    seeds.Add(items, save);

    SaveGame shifted = save;
    shifted.shift = 2;
    seeds.Add(items, shifted);

    SaveGame negative = save;
    negative.eventCount = -3;
    negative.locationCount = -1;
    seeds.Add(items, negative);

    SaveGame outside = save;
    outside.events[1].place = 420;
    outside.events[1].item = 99;
    outside.events[3].giver = 12;
    outside.events[3].home = -5;
    seeds.Add(items, outside);

    SaveGame crowded = save;
    crowded.locations = gamewriter::FarAwayWorld(500 - 92);
    seeds.Add(items, crowded);

    auto cut = gamewriter::SaveGameBytes(save);
    cut.resize(gamewriter::EventRecordOffset(save, 3) + 30);
    seeds.Add(items, cut);
    seeds.Add(std::vector<std::uint8_t>(items.begin(), items.begin() + 60),
              gamewriter::SaveGameBytes(save));
}

void AddDemoGame(Seeds& seeds, const std::filesystem::path& scratch) {
    gamewriter::WriteDemoGame(scratch);
    const auto items = ReadFile(scratch / "darkland.lst");
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "SAVES"))
        seeds.Add(items, ReadFile(entry.path()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    try {
        Seeds seeds(std::filesystem::path(argv[1]) / "save_game_fuzz");
        AddExampleVariants(seeds);
        const gamewriter::GameDirectory scratch;
        AddDemoGame(seeds, scratch.Root());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
