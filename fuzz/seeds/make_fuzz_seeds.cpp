// make-fuzz-seeds DIR: writes the seed inputs of each fuzz target into DIR/<target>: for the
// readers, made with the byte writer, the worked example, its variants at the edges of the
// layout, the demo game and its map; for the parsers and matchers, the texts the program
// itself uses.
#include "fuzz/fuzz_input.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"
#include "tools/gamewriter/map_writer.h"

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

// Reads the whole file in binary mode, so no byte is translated on the way. A file that cannot be
// opened yields an empty vector, not an exception.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Numbers the seeds of one target's directory. Each way of adding raises the same count, so names
// within one object never collide; another object starts again at seed-1.
class Seeds {
public:
    explicit Seeds(std::filesystem::path directory) : directory_(std::move(directory)) {
        // The parameter has been moved from by now, so the member is used. Missing parents are
        // created as well, and a directory that already exists is no error.
        std::filesystem::create_directories(directory_);
    }

    // The item list's length goes in front, low byte first, so that SplitFuzzInput finds the
    // boundary again: 300 item bytes start the seed with 0x2C 0x01. JoinFuzzInput keeps at most
    // 0xFFFF item bytes.
    void Add(std::span<const std::uint8_t> items, std::span<const std::uint8_t> save) {
        const auto input = JoinFuzzInput(items, save);
        const auto path = directory_ / ("seed-" + std::to_string(++count_));
        gamewriter::WriteFile(path, input);
    }

    void Add(const std::vector<std::uint8_t>& items, const SaveGame& save) {
        Add(items, gamewriter::SaveGameBytes(save));
    }

    void AddBytes(std::span<const std::uint8_t> bytes) {
        gamewriter::WriteFile(directory_ / ("seed-" + std::to_string(++count_)), bytes);
    }

    // Takes a view, so zero bytes inside the text are kept and no terminating zero is written.
    void AddText(std::string_view text) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        gamewriter::WriteFile(directory_ / ("seed-" + std::to_string(++count_)),
                              {bytes, text.size()});
    }

private:
    std::filesystem::path directory_;
    int count_ = 0;
};

// Each variant starts from a fresh copy of the unchanged example, so a seed departs from it in one
// respect and the changes do not add up.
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

    // Cuts the encoded bytes, not the structure: the save game ends 30 bytes after event record 3
    // begins, while the counts written before that still describe the whole one.
    auto cut = gamewriter::SaveGameBytes(save);
    cut.resize(gamewriter::EventRecordOffset(save, 3) + 30);
    seeds.Add(items, cut);
    // Here the item list is the short part. Its stored length is 60 too, so the whole save game is
    // still found right behind it.
    seeds.Add(std::vector<std::uint8_t>(items.begin(), items.begin() + 60),
              gamewriter::SaveGameBytes(save));
}

// Fills `scratch` and leaves the files there, because AddMapFiles and AddPictures read the map and
// the sheets from it later. Every entry of SAVES is paired with the one item list; the directory's
// order is unspecified, so which save gets which number may vary.
void AddDemoGame(Seeds& seeds, const std::filesystem::path& scratch) {
    gamewriter::WriteDemoGame(scratch);
    const auto items = ReadFile(scratch / "darkland.lst");
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "SAVES"))
        seeds.Add(items, ReadFile(entry.path()));
}

// The sorter's own command lines and a few that the parser refuses.
void AddCommandLines(Seeds& seeds) {
    // The last two name a path that climbs out with ".." and one with a drive, both of which
    // StaysBelowTheStart in the fuzz target rules out.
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
        const std::string text = std::string(pattern);
        // The target takes the first byte as the pattern's length: "DKSAVE*.SAV" is preceded by
        // 11. For "?" with an empty name the seed is just the byte 1 and the "?". A pattern here
        // must stay within 255 characters to fit the byte.
        seeds.AddText(std::string(1, static_cast<char>(text.size())) + text + name);
    }
}

// Names on both sides of the 8.3 limits: "12345678.123" has the full 12 characters the target
// permits, while "X.ABCD" has an extension one too long.
void AddNames(Seeds& seeds) {
    for (const char* name : {"DKSAVE3.SAV", "A", "12345678.123", "~{}!#%^@.SAV", "A B.SAV",
                             "TOOLONGNAME.SAV", ".SAV", "X.ABCD"})
        seeds.AddText(name);
}

// The map's grid: the demo's world, a plain one, one in runs of every length, and cut short.
void AddMapFiles(Seeds& seeds, const std::filesystem::path& demo) {
    seeds.AddBytes(ReadFile(demo / "DARKLAND.MAP"));
    seeds.AddBytes(gamewriter::MapFileBytes({}));
    gamewriter::TerrainMap runs;
    // The divisor cycles from 1 to 11, which varies the runs: cells 0 to 10 get 0, cell 11 gets
    // 11, cells 16 to 20 get 2. The remainder by 32 keeps each code in the range the target
    // requires of a decoded grid.
    for (std::size_t i = 0; i < runs.codes.size(); ++i)
        runs.codes[i] = static_cast<std::uint8_t>(i / (1 + i % 11) % 32);
    auto bytes = gamewriter::MapFileBytes(runs);
    seeds.AddBytes(bytes);
    // Halves the encoded file, so the data stops midway through the same grid.
    bytes.resize(bytes.size() / 2);
    seeds.AddBytes(bytes);
}

// Pictures: the demo's sheets, both codings of a picture with runs and the run mark, a palette
// of a few colours alone.
void AddPictures(Seeds& seeds, const std::filesystem::path& demo) {
    seeds.AddBytes(ReadFile(demo / "PICS" / "MAPICONS.PIC"));
    seeds.AddBytes(ReadFile(demo / "PICS" / "MAPICON2.PIC"));
    gamewriter::Picture picture = gamewriter::Picture::Blank(40, 30);
    // Every seventh pixel is 0x90 as an ordinary value, which also breaks up the runs: pixels 15
    // to 20 are all 1, between marks at 14 and 21.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0x90 : i / 13 % 5);
    const std::vector<gamewriter::Rgb6> palette(256, {10, 20, 30});
    for (const auto codes : {gamewriter::Codes::kLiterals, gamewriter::Codes::kDictionary})
        seeds.AddBytes(gamewriter::PicFileBytes(palette, picture, codes));
    seeds.AddBytes(gamewriter::Chunk(
        "M0", gamewriter::PalettePayload(std::vector<gamewriter::Rgb6>(4, {63, 0, 9}), 16)));
}

// Words separated by zero bytes.
void AddArguments(Seeds& seeds) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain C string would end at the first. The third entry
    // thus reaches the parser as four words: -C, dir, --raw and --list.
    for (const std::string& words : {"--list"s, "3"s, "-C\0dir\0--raw\0--list"s, "--sort\0--\0-x"s,
                                     "--directory=a\0-Cb\012"s, "--help"s})
        seeds.AddText(words);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        Seeds seeds(root / "save_game_fuzz");
        AddExampleVariants(seeds);
        // Must outlive the map and picture seeds below, which read the demo files from its root,
        // and AddDemoGame has to fill it before them.
        const gamewriter::GameDirectory scratch;
        AddDemoGame(seeds, scratch.Root());
        Seeds maps(root / "map_file_fuzz");
        AddMapFiles(maps, scratch.Root());
        Seeds pictures(root / "pic_file_fuzz");
        AddPictures(pictures, scratch.Root());
        Seeds commandLines(root / "command_line_fuzz");
        AddCommandLines(commandLines);
        Seeds patterns(root / "dos_pattern_fuzz");
        AddPatterns(patterns);
        Seeds names(root / "dos_name_fuzz");
        AddNames(names);
        Seeds arguments(root / "arguments_fuzz");
        AddArguments(arguments);
    } catch (const std::exception& error) {
        // Seeds written before the failure stay in place. The exit status is 1 here, against 2 for
        // a wrong call.
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
