// The map's files found in the game directory in any case, and the schematic's reason when one
// is missing, cannot be opened, is damaged or is far too large.
#include "core/world_map/world_map.h"
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "test_sheets.h"
#include "tests/support/game_directory.h"
#include "tests/support/sparse_file.h"
#include "tools/gamewriter/map_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Checks what LoadWorldMap makes of the files on disk. Each test starts from a game directory with
// a good grid and both sheets, then renames, blocks, damages or enlarges files and loads again.
// The result is either the decoded game data or a schematic whose schematicReason must match word
// for word. LoadWorldMap takes no path, so every load depends on the fixture having entered the
// directory first.
gamewriter::TerrainMap Terrain() {
    gamewriter::TerrainMap map;
    map.At(0, 0) = 1;
    // The far corner of a grid of 327 x 931 cells, so a grid read with a row or column lost no
    // longer equals this one.
    map.At(326, 930) = 29;
    return map;
}

class MapFilesTest : public testing::Test {
protected:
    MapFilesTest() {
        game.Enter();
        gamewriter::WriteMapFiles(game.Root(), Terrain(), map_test::SheetBytes(0),
                                  map_test::SheetBytes(1));
    }
    // The hook is set outside the fixture and would outlast the test. Clearing it here also covers
    // a test that stops at a failed assertion.
    ~MapFilesTest() override { crt::SetOpenFailureForTests(nullptr); }

    fs::path MapFile() const { return game.Root() / "DARKLAND.MAP"; }
    fs::path Sheet(int index) const {
        return game.Root() / "PICS" / (index == 0 ? "MAPICONS.PIC" : "MAPICON2.PIC");
    }

    gamewriter::GameDirectory game;
};

TEST_F(MapFilesTest, ReadsTheGridAndBothSheets) {
    const world_map::WorldMap map = world_map::LoadWorldMap();
    ASSERT_FALSE(map.IsSchematic()) << map.schematicReason;
    EXPECT_EQ(map.game->grid.codes, Terrain().codes);
    // Code 29 is row 29 - 16 = 13 of the second sheet, and its column 3 begins at pixel (48, 156),
    // as cells are 16 x 12.
    EXPECT_EQ(map.game->sheets[1].image.At(16 * 3, 12 * 13), map_test::CellIndex(29, 3));
    EXPECT_EQ(map.game->sheets[0].palette.colours[map_test::kGroundIndex],
              map_test::GroundColour());
    EXPECT_EQ(map.game->sheets[1].palette.colours[7], map_test::PaletteColour(1, 7));
}

TEST_F(MapFilesTest, FindsTheNamesInAnyCase) {
    fs::rename(MapFile(), game.Root() / "darkland.map");
    fs::rename(Sheet(0), game.Root() / "PICS" / "MapIcons.pic");
    // The directory is renamed last because Sheet(0) builds its path through "PICS".
    fs::rename(game.Root() / "PICS", game.Root() / "pics");
    EXPECT_FALSE(world_map::LoadWorldMap().IsSchematic())
        << world_map::LoadWorldMap().schematicReason;
}

TEST_F(MapFilesTest, AMissingFileMakesASchematicNamingIt) {
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {MapFile(), "The game directory holds no \"DARKLAND.MAP\"."},
        {Sheet(0), "The game directory holds no \"PICS\\MAPICONS.PIC\"."},
        {Sheet(1), "The game directory holds no \"PICS\\MAPICON2.PIC\"."},
        {game.Root() / "PICS", "The game directory holds no \"PICS\\MAPICONS.PIC\"."},
    };
    for (const auto& c : cases) {
        const fs::path aside = game.Root() / "aside";
        // The fourth case moves all of PICS, and the first sheet is then the one reported.
        fs::rename(c.file, aside);
        const world_map::WorldMap map = world_map::LoadWorldMap();
        EXPECT_TRUE(map.IsSchematic());
        EXPECT_EQ(map.schematicReason, c.reason);
        fs::rename(aside, c.file);
    }
    // With everything back in place the map loads again, so the schematics above came from the
    // missing files alone.
    EXPECT_FALSE(world_map::LoadWorldMap().IsSchematic());
}

TEST_F(MapFilesTest, AFileThatCannotBeOpenedIsNamed) {
    // The file is still there, so this is the reason for a failed open and not for a missing file.
    // The hook sees the game's own spelling, with a backslash.
    crt::SetOpenFailureForTests([](std::string_view path) { return path == "PICS\\MAPICON2.PIC"; });
    EXPECT_EQ(world_map::LoadWorldMap().schematicReason, "Couldn't open \"PICS\\MAPICON2.PIC\".");
}

TEST_F(MapFilesTest, ADamagedFileIsNamedWithWhatIsWrong) {
    // The last sheet has a one-colour palette and no image at all, and the palette is what gets
    // reported.
    const struct {
        fs::path file;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {MapFile(), Bytes{1, 0x47, 3, 0xA3},
         "\"DARKLAND.MAP\" is damaged: it ends within its table of row offsets."},
        {Sheet(0), gamewriter::Chunk("X1", Bytes{}),
         "\"PICS\\MAPICONS.PIC\" is damaged: its image is in the packed form X1, which the "
         "game's map pictures never use."},
        {Sheet(1),
         gamewriter::Chunk("M0",
                           gamewriter::PalettePayload(std::vector<gamewriter::Rgb6>{{1, 2, 3}})),
         "\"PICS\\MAPICON2.PIC\" is damaged: its palette covers indices 0 to 0, not 0 to 255."},
    };
    for (const auto& c : cases) {
        // The lambda closes the stream on return, before the same file is written over. The kept
        // bytes undo the damage for the next case.
        const Bytes before = [&] {
            std::ifstream in(c.file, std::ios::binary);
            return Bytes(std::istreambuf_iterator<char>(in), {});
        }();
        gamewriter::WriteFile(c.file, c.bytes);
        const world_map::WorldMap map = world_map::LoadWorldMap();
        EXPECT_TRUE(map.IsSchematic());
        EXPECT_EQ(map.schematicReason, c.reason);
        gamewriter::WriteFile(c.file, before);
    }
}

// A 64 GB file is read only one byte past the longest whole one, so it is refused at once and
// in constant memory.
TEST_F(MapFilesTest, AHugeFileIsRefusedAtOnce) {
    // The shift needs the wide type: 64 << 30 is 2^36, too large for a 32-bit int.
    constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;
    const auto start = std::chrono::steady_clock::now();
    ResizeSparsely(MapFile(), kHuge);
    EXPECT_EQ(world_map::LoadWorldMap().schematicReason,
              "\"DARKLAND.MAP\" is damaged: it is longer than any map can be (308165 bytes).");
    // A good grid has to be back before the sheet is enlarged, or the load would report
    // DARKLAND.MAP again.
    fs::resize_file(MapFile(), 0);
    gamewriter::WriteFile(MapFile(), gamewriter::MapFileBytes(Terrain()));
    ResizeSparsely(Sheet(1), kHuge);
    EXPECT_EQ(world_map::LoadWorldMap().schematicReason,
              "\"PICS\\MAPICON2.PIC\" is damaged: it is longer than a palette and an image can "
              "be (131078 bytes).");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
