// make-fuzz-seeds DIR: writes the seed inputs of each fuzz target into DIR/<target>: for the
// reader, made with the byte writer, the worked example, its variants at the edges of the
// layout and the demo game; for the parsers and matchers, the texts the program itself uses.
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
#include <string_view>
#include <utility>

namespace {

using gamewriter::SaveGame;

// Given one directory, the program fills a subdirectory for each of five fuzz targets, through one
// Seeds object apiece that creates the directory and numbers its files. Save game seeds are joined
// with JoinFuzzInput, so that the target's SplitFuzzInput finds the same two parts again. Text
// seeds are written byte for byte in the layout their target reads. The demo game goes to a
// scratch directory first and is read back from there.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names come from the count alone, so the first file is seed-1 and a rerun uses the same names.
// Two objects on one directory would use the same names as well.
class Seeds {
public:
    explicit Seeds(std::filesystem::path directory) : directory_(std::move(directory)) {
        std::filesystem::create_directories(directory_);
    }

    void Add(std::span<const std::uint8_t> items, std::span<const std::uint8_t> save) {
        // The joined input holds at most 0xFFFF bytes of the item list, since its length has two
        // bytes.
        const auto input = JoinFuzzInput(items, save);
        const auto path = directory_ / ("seed-" + std::to_string(++count_));
        gamewriter::WriteFile(path, input);
    }

    void Add(const std::vector<std::uint8_t>& items, const SaveGame& save) {
        Add(items, gamewriter::SaveGameBytes(save));
    }

    void AddText(std::string_view text) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        // The size is passed along with the pointer, so zero bytes inside the text, as between
        // argument words, reach the file.
        gamewriter::WriteFile(directory_ / ("seed-" + std::to_string(++count_)),
                              {bytes, text.size()});
    }

private:
    std::filesystem::path directory_;
    int count_ = 0;
};

void AddExampleVariants(Seeds& seeds) {
    const auto items = gamewriter::ItemListBytes(gamewriter::ExampleItems());
    // Each variant below starts from a copy of this save or its bytes, so the changes do not add
    // up.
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
    // Indices 1 and 3 are written directly, so the example must keep at least four events.
    outside.events[1].place = 420;
    outside.events[1].item = 99;
    outside.events[3].giver = 12;
    outside.events[3].home = -5;
    seeds.Add(items, outside);

    SaveGame crowded = save;
    crowded.locations = gamewriter::FarAwayWorld(500 - 92);
    seeds.Add(items, crowded);

    auto cut = gamewriter::SaveGameBytes(save);
    // The file ends 30 bytes after the start of the event record with index 3, in the middle of
    // the data.
    cut.resize(gamewriter::EventRecordOffset(save, 3) + 30);
    seeds.Add(items, cut);
    // Here the item list is cut and the save is whole. The length prefix says 60, so the save
    // starts at byte 62 of the input.
    seeds.Add(std::vector<std::uint8_t>(items.begin(), items.begin() + 60),
              gamewriter::SaveGameBytes(save));
}

void AddDemoGame(Seeds& seeds, const std::filesystem::path& scratch) {
    gamewriter::WriteDemoGame(scratch);
    const auto items = ReadFile(scratch / "darkland.lst");
    // The iterator promises no order, so which save gets which number may differ between hosts.
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "SAVES"))
        seeds.Add(items, ReadFile(entry.path()));
}

// The sorter's own command lines and a few that the parser refuses.
void AddCommandLines(Seeds& seeds) {
    // The last two climb out with ".." and name a drive, both of which the target's
    // StaysBelowTheStart turns down.
    for (const char* line :
         {"COPY .\\SAVES\\DKSAVE*.??V > NUL", "DEL .\\SAVES\\DKSAVE*.??V > NUL",
          "DEL .\\DKSAVE*.??V > NUL", "COPY .\\DKSAVE3.SAV .\\SAVES\\DKSAVE3.SAV > NUL",
          "copy a\\b c > nul", "COPY ..\\X.SAV .\\Y.SAV > NUL", "DEL C:\\X > NUL"})
        seeds.AddText(line);
}

// A length byte, a pattern, then a name.
void AddPatterns(Seeds& seeds) {
    for (const auto& [pattern, name] : {std::pair{"DKSAVE*.SAV", "dksave12.sav"},
                                        {"DKSAVE*.??V", "DKSAVE3.GMV"},
                                        {"*a*b*c", "xxaxxbxxc"},
                                        {"?", ""},
                                        {"**?*", "ab"}}) {
        // The target reads this first byte as the pattern's length and takes the rest as the name:
        // "?" with an empty name is the byte 1 and then "?", two bytes in all.
        const std::string text = std::string(pattern);
        seeds.AddText(std::string(1, static_cast<char>(text.size())) + text + name);
    }
}

void AddNames(Seeds& seeds) {
    // "12345678.123" fills the 8.3 form exactly, at the 12 characters the target allows; others
    // overrun the name or the extension, or hold a space.
    for (const char* name : {"DKSAVE3.SAV", "A", "12345678.123", "~{}!#%^@.SAV", "A B.SAV",
                             "TOOLONGNAME.SAV", ".SAV", "X.ABCD"})
        seeds.AddText(name);
}

// Words separated by zero bytes.
void AddArguments(Seeds& seeds) {
    using namespace std::string_literals;
    // The s suffix makes strings that keep their zero bytes; a plain literal converted to a string
    // would end at the first, leaving "-C" of the third.
    for (const std::string& words : {"--list"s, "3"s, "-C\0dir\0--raw\0--list"s, "--sort\0--\0-x"s,
                                     "--directory=a\0-Cb\012"s, "--help"s})
        seeds.AddText(words);
}

}  // namespace

// Returns 2 for a wrong call and 1 when an exception stops the work; seeds written before that
// stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        // Both save game steps share this object: the variants take seed-1 to seed-7 and the demo
        // game goes on from seed-8.
        Seeds seeds(root / "save_game_fuzz");
        AddExampleVariants(seeds);
        const gamewriter::GameDirectory scratch;
        AddDemoGame(seeds, scratch.Root());
        Seeds commandLines(root / "command_line_fuzz");
        AddCommandLines(commandLines);
        Seeds patterns(root / "dos_pattern_fuzz");
        AddPatterns(patterns);
        Seeds names(root / "dos_name_fuzz");
        AddNames(names);
        Seeds arguments(root / "arguments_fuzz");
        AddArguments(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
