// zarvik-cli --map: the SVG read back as a viewer reads it (libxml2), its embedded terrain and
// the PNG files decoded (stb_image), on a game directory with a small map of its own. Linux
// only: the Windows build has neither library, and tests/windows/cli_matches_linux holds its
// maps to the same bytes.
#include "tests/cli/run_cli.h"

#include "core/quest_mark.h"
#include "core/save_game_reader.h"
#include "core/world_map/map_cache.h"
#include "core/world_map/schematic_drawing.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/posix/child_program.h"
#include "tests/support/posix/file_size_limit.h"
#include "tests/support/posix/unprivileged_user.h"
#include "tools/gamewriter/demo_map.h"
#include "tools/gamewriter/map_writer.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <sys/stat.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The example's places: Ulm at cell 100, 200 and Augsburg at 60, 110, on even rows, their
// marker centres at (16x + 8, 4y + 8); Eckburg here at 100, 151, on an odd row, half a cell
// further east.
constexpr int kUlmX = 16 * 100 + 8, kUlmY = 4 * 200 + 8;
constexpr int kAugsburgX = 16 * 60 + 8, kAugsburgY = 4 * 110 + 8;
// Row 151 is odd, hence the second 8: the centre is 1616, 612, while Ulm's is 1608, 808 and
// Augsburg's 968, 448.
constexpr int kEckburgX = 16 * 100 + 8 + 8, kEckburgY = 4 * 151 + 8;
// In map pixels at scale 1; the width and height that --map-all must give.
constexpr int kMapWidth = 5240, kMapHeight = 3732;

// Binary, since PNG bytes pass through here as well as text. A file that can't be opened reads as
// an empty string, which then fails to parse or decode in the caller.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gathers six bits a character in group and takes a byte off the top whenever eight or more are
// waiting. For "TW" the values 19 and 22 make 1238 with 12 bits; shifted right by 4 that is 77,
// the letter M, and 4 bits stay for the next byte.
std::string Base64Decoded(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned group = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        const std::size_t value = alphabet.find(c);
        if (value == std::string::npos)
            ADD_FAILURE() << "not base64: " << c;
        // Bits already used are never cleared: they move up and out of the unsigned value, and the
        // mask below keeps them out of the byte.
        group = group << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(group >> bits & 0xFF);
        }
    }
    return bytes;
}

// The common form for the core's two colour types and a decoded pixel, so that tests can compare
// them directly; the stream operator lets a failed expectation print the three channels.
struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << c.red << "," << c.green << "," << c.blue;
    }
};

Rgb RgbOf(world_map::Colour colour) {
    return {static_cast<int>(world_map::Red(colour)), static_cast<int>(world_map::Green(colour)),
            static_cast<int>(world_map::Blue(colour))};
}

Rgb RgbOf(core::MarkColour colour) {
    return {colour.red, colour.green, colour.blue};
}

// A PNG decoded as a viewer decodes it.
struct Picture {
    int width = 0;
    int height = 0;
    // Three bytes a pixel, row after row from the top, without padding between rows; CoreRender
    // fills it in the same layout, so two pictures can be compared as whole vectors.
    std::vector<std::uint8_t> rgb;

    // Checks no bounds: the caller must keep x and y inside the picture. In a picture 10 wide,
    // pixel 2, 1 starts at byte (1 * 10 + 2) * 3 = 36.
    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Gives nothing when the bytes are no readable PNG, so tests assert on the result before they use
// it. The 3 asks stb_image for red, green and blue whatever channels the file has, which is why
// the channel count is not looked at again.
std::optional<Picture> Decoded(const std::string& png) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                              static_cast<int>(png.size()), &width, &height, &channels, 3),
        stbi_image_free);
    if (!pixels)
        return std::nullopt;
    // The pixels are copied out before the smart pointer frees stb_image's buffer. The width is
    // widened first, so the byte count isn't worked out in int.
    return Picture{
        width, height, {pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 3}};
}

// In map pixels; Right and Bottom lie one past the last column and row.
struct Box {
    int left, top, width, height;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    // Whether the point has at least this much room to all four sides, the edges included: a box
    // from 0, 0 of 100 by 100 holds 40, 40 with room 40, but not 39, 40.
    bool Holds(int x, int y, int room) const {
        return x - room >= left && y - room >= top && x + room <= Right() && y + room <= Bottom();
    }
};

// An SVG file parsed strictly: nothing read from the network, no error recovered from.
class Svg {
public:
    // A file that is missing or not well-formed leaves both pointers null, which Parsed() reports;
    // the queries below need a parsed document.
    explicit Svg(const fs::path& path) {
        const std::string text = ReadFile(path);
        doc_.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), "map.svg", nullptr,
                                 XML_PARSE_NONET));
        if (!doc_)
            return;
        context_.reset(xmlXPathNewContext(doc_.get()));
        // XPath 1.0 knows no default namespace: a bare "svg" would match nothing in an SVG file,
        // so each query has to use these prefixes.
        xmlXPathRegisterNs(context_.get(), BAD_CAST "s", BAD_CAST "http://www.w3.org/2000/svg");
        xmlXPathRegisterNs(context_.get(), BAD_CAST "xlink",
                           BAD_CAST "http://www.w3.org/1999/xlink");
    }

    bool Parsed() const { return doc_ != nullptr; }

    // The text of an XPath expression's value, such as "string(/s:svg/@viewBox)".
    std::string Text(const std::string& expression) const {
        // An expression that can't be evaluated gives an empty string, and so does string() of a
        // missing node or attribute: an empty result doesn't tell these apart.
        std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)> value(
            xmlXPathEvalExpression(BAD_CAST expression.c_str(), context_.get()),
            xmlXPathFreeObject);
        if (!value)
            return "";
        // The cast allocates a new string that the caller has to free. xmlFree is a variable
        // holding a function, or a macro, depending on the build of libxml2, so a lambda wraps it.
        std::unique_ptr<xmlChar, void (*)(void*)> text(xmlXPathCastToString(value.get()),
                                                       [](void* p) { xmlFree(p); });
        return reinterpret_cast<const char*>(text.get());
    }

    // Takes a bare path and wraps it in count(); no match gives 0, while an expression that can't
    // be evaluated gives no number and makes std::stoi throw.
    int Count(const std::string& path) const { return std::stoi(Text("count(" + path + ")")); }

    // Reads the four numbers in the order left, top, width, height; without a viewBox all of them
    // stay 0.
    Box ViewBox() const {
        std::istringstream in(Text("string(/s:svg/@viewBox)"));
        Box box{};
        in >> box.left >> box.top >> box.width >> box.height;
        return box;
    }

    // The embedded terrain.
    std::string Png() const {
        const std::string href = Text("string(/s:svg/s:image/@xlink:href)");
        const std::string head = "data:image/png;base64,";
        EXPECT_EQ(href.substr(0, head.size()), head);
        // The minimum keeps substr from throwing when the link is shorter than the prefix; the
        // expectation above has then already failed, and an empty string is decoded.
        return Base64Decoded(href.substr(std::min(head.size(), href.size())));
    }

    // Where an element's own drawing is centred: the translate of its transform.
    std::pair<int, int> Centre(const std::string& path) const {
        const std::string transform = Text("string(" + path + "/@transform)");
        std::smatch match;
        // Anchored at the start only, so a scale after the translate is allowed. Anything else
        // gives -1, -1, which is no marker's centre, as those begin at 8, 8.
        if (!std::regex_search(transform, match, std::regex(R"(^translate\((-?\d+) (-?\d+)\))")))
            return {-1, -1};
        return {std::stoi(match[1]), std::stoi(match[2])};
    }

private:
    struct FreeDoc {
        void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
    };
    struct FreeContext {
        void operator()(xmlXPathContextPtr context) const { xmlXPathFreeContext(context); }
    };
    std::unique_ptr<xmlDoc, FreeDoc> doc_;
    // Declared after the document and so destroyed before it, because the context points into the
    // document.
    std::unique_ptr<xmlXPathContext, FreeContext> context_;
};

// The XPath of one quest's group, by its number in the list; callers append a child or an
// attribute to it.
std::string Quest(int number) {
    return "//s:g[@id='quest-" + std::to_string(number) + "']";
}

// A small world map around the example's places: a city cell under each city, a forest north
// of Ulm, sea in the north-west corner.
gamewriter::TerrainMap ExampleTerrain() {
    // The blocks don't overlap, so their order is free: the sea fills columns 0 to 29 of rows 0 to
    // 39, the forest columns 95 to 104 of rows 160 to 189, between Eckburg's row 151 and Ulm's row
    // 200.
    gamewriter::TerrainMap map;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            map.At(x, y) = 1;
    for (int y = 160; y < 190; ++y)
        for (int x = 95; x < 105; ++x)
            map.At(x, y) = 15;
    map.At(100, 200) = 29;
    map.At(60, 110) = 29;
    return map;
}

// Each test starts with a complete game directory: one save game and the map files. A test changes
// the save in memory, writes it again with WriteSave(), and then lets Map() run the program and
// parse what it wrote, or Run() for any other arguments.
class CliMapTest : public testing::Test {
protected:
    CliMapTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        save = gamewriter::AnnaSave();
        // Moved to an odd row, so that the tests also cover the half-cell shift.
        save.locations[gamewriter::kEckburg].y = 151;
        save.partyLocation = gamewriter::kUlm;
        save.partyX = 100;
        save.partyY = 200;
        WriteSave();
        WriteMapFiles();
    }

    // Has to be called after each change to save, since the program reads only the file; it writes
    // the same slot again.
    void WriteSave() { game.WriteSave("DKSAVE3.SAV", save); }

    // Apart from the constructor, the damage test calls this to make its shortened files whole
    // again.
    void WriteMapFiles() {
        gamewriter::WriteMapFiles(game.Root(), ExampleTerrain(), gamewriter::DemoSheetBytes(0),
                                  gamewriter::DemoSheetBytes(1));
    }

    // The game directory is the working directory, so a relative map name ends up in it.
    CliRun Run(const std::vector<std::string>& args) { return RunCli(args, game.Root()); }

    // The map zarvik-cli writes with these arguments, parsed; its run as it went.
    Svg Map(std::vector<std::string> args = {}) {
        // Put in front, so that args holds only what a test adds. Run() alone doesn't set last.
        args.insert(args.begin(), {"--map", "map.svg"});
        last = Run(args);
        // Without this check, a failed run could pass unnoticed where an earlier call in the same
        // test left a map.svg to read.
        EXPECT_EQ(last.status, 0) << last.err;
        return Svg(game.Root() / "map.svg");
    }

    // The area of the map as the core draws it at the scale, for the save game's places.
    Picture CoreRender(const Box& area, int scale) {
        game.Enter();
        const auto read = core::ReadSaveGame(".\\SAVES\\DKSAVE3.SAV", "3");
        // std::get throws if the reader gave back anything but a save game, which ends the test
        // here.
        const core::SaveGame& value = std::get<core::SaveGame>(read);
        std::vector<world_map::MapPlace> places;
        for (int slot = 0; slot < value.locations.Count(); ++slot) {
            // Every location goes in, not just those with quests, because the terrain in the SVG
            // is compared with this drawing pixel by pixel.
            const core::Location& place = value.locations.At(slot);
            places.push_back({place.x, place.y, place.icon, place.arrival});
        }
        world_map::MapCache cache;
        cache.Open(game.Root().string());
        cache.SetPlaces(places);
        world_map::PixelBuffer pixels;
        // The area comes in map pixels but is drawn in scaled ones: at scale 3, a left edge of 900
        // and a width of 400 become 2700 and 1200.
        cache.Drawing().Render(
            world_map::MapScale::Enlarged(scale),
            {area.left * scale, area.top * scale, area.width * scale, area.height * scale}, pixels);
        Picture picture{pixels.width, pixels.height, {}};
        for (const world_map::Colour colour : pixels.pixels)
            for (const unsigned channel :
                 {world_map::Red(colour), world_map::Green(colour), world_map::Blue(colour)})
                picture.rgb.push_back(static_cast<std::uint8_t>(channel));
        return picture;
    }

    gamewriter::GameDirectory game;
    gamewriter::SaveGame save;
    // The latest run made by Map(), kept for its messages.
    CliRun last;
};

TEST_F(CliMapTest, EveryQuestIsANumberedMarkAtItsPlacesMarkerCentre) {
    const Svg svg = Map();
    ASSERT_TRUE(svg.Parsed());
    EXPECT_EQ(last.err, "");
    EXPECT_EQ(svg.Count("//s:g[@id='quests']/s:g"), 3);
    EXPECT_EQ(svg.Centre(Quest(1)), std::pair(kUlmX, kUlmY));
    // Quests 2 and 3 share a place and so a translate; what sets them side by side is inside their
    // groups, and is checked at the end.
    EXPECT_EQ(svg.Centre(Quest(2)), std::pair(kEckburgX, kEckburgY));
    EXPECT_EQ(svg.Centre(Quest(3)), std::pair(kEckburgX, kEckburgY));
    // The list's numbers, and the kinds of the list's margin: the Get quest has no due date.
    for (const int quest : {1, 2, 3})
        EXPECT_EQ(svg.Text("string(" + Quest(quest) + "/s:text)"), std::to_string(quest));
    EXPECT_EQ(svg.Text("string(" + Quest(1) + "/@class)"), "due-later");
    EXPECT_EQ(svg.Text("string(" + Quest(2) + "/@class)"), "no-due-date");
    EXPECT_EQ(svg.Text("string(" + Quest(2) + "/s:polygon/@fill)"), "#bebebe");
    // Its lines, for a viewer's tooltip.
    EXPECT_EQ(svg.Text("string(" + Quest(2) + "/s:title)"),
              "  2: Get Silver Cup from Eckburg (N of Ulm, SE of Augsburg) [from 1401/11/02]\n"
              "     Deliver to Medici at Ulm");
    // Two quests at one place stand side by side: the second east of the first.
    const std::string first = svg.Text("string(" + Quest(2) + "/s:text/@x)");
    const std::string second = svg.Text("string(" + Quest(3) + "/s:polygon/@points)");
    // The points begin with the x of the first corner, and std::stoi stops at the first character
    // that is no digit, so this compares two x positions within the groups.
    EXPECT_GT(std::stoi(second), std::stoi(first));
}

TEST_F(CliMapTest, ThePartyItsCityAndTheCitiesTheLinesName) {
    const Svg svg = Map();
    ASSERT_TRUE(svg.Parsed());
    EXPECT_EQ(svg.Centre("//s:polygon[@id='party']"), std::pair(kUlmX, kUlmY));
    // The party's city named first and in its own colour; the other city in the ordinary one.
    EXPECT_EQ(svg.Text("string(//s:g[@id='names']/s:text[1])"), "Ulm");
    EXPECT_EQ(svg.Text("string(//s:g[@id='names']/s:text[1]/@fill)"), "#a00000");
    EXPECT_EQ(svg.Centre("//s:g[@id='names']/s:text[1]"), std::pair(kUlmX, kUlmY));
    // No fill of its own means the name takes the colour set further out.
    EXPECT_EQ(svg.Count("//s:g[@id='names']/s:text[.='Augsburg' and not(@fill)]"), 1);
    // From Eckburg to the two cities its lines name, for each of its two quests.
    EXPECT_EQ(svg.Count("//s:g[@id='lines']/s:line"), 4);
    for (const auto& [x, y] : {std::pair(kUlmX, kUlmY), std::pair(kAugsburgX, kAugsburgY)})
        EXPECT_EQ(svg.Count("//s:line[@x1=" + std::to_string(kEckburgX) + " and @y1=" +
                            std::to_string(kEckburgY) + " and @x2=" + std::to_string(x) +
                            " and @y2=" + std::to_string(y) + "]"),
                  2);
}

TEST_F(CliMapTest, TheMapIsCutToTheQuestsThePartyAndTheirCitiesWithAMargin) {
    const Svg svg = Map();
    ASSERT_TRUE(svg.Parsed());
    const Box cut = svg.ViewBox();
    // The three centres span 648 by 360 map pixels, so with 40 on each side the cut is at least
    // 728 by 440; the limits below are 1310 and 933.
    for (const auto& [x, y] : {std::pair(kUlmX, kUlmY), std::pair(kAugsburgX, kAugsburgY),
                               std::pair(kEckburgX, kEckburgY)})
        EXPECT_TRUE(cut.Holds(x, y, 40)) << x << "," << y;
    EXPECT_LT(cut.width, kMapWidth / 4);
    EXPECT_LT(cut.height, kMapHeight / 4);
    // The terrain lies under the whole of it, one image pixel a map pixel.
    EXPECT_EQ(svg.Text("concat(/s:svg/s:image/@x,' ',/s:svg/s:image/@y,' ',/s:svg/s:image/"
                       "@width,' ',/s:svg/s:image/@height)"),
              svg.Text("string(/s:svg/@viewBox)"));
    EXPECT_EQ(svg.Text("string(/s:svg/@width)"), std::to_string(cut.width));
    EXPECT_EQ(svg.Text("string(/s:svg/@height)"), std::to_string(cut.height));

    const Box whole = Map({"--map-all"}).ViewBox();
    EXPECT_EQ(std::tuple(whole.left, whole.top, whole.width, whole.height),
              std::tuple(0, 0, kMapWidth, kMapHeight));
}

// Marks at the map's corners: the cut stays on the map.
TEST_F(CliMapTest, ACutNearTheEdgesStaysOnTheMap) {
    // Opposite corners: the centres are 8, 8 and 5224, 3728, so a margin of 40 would cross all
    // four edges, and the cut has to end up as the whole map.
    save.locations[gamewriter::kEckburg] = {0, 0, "Eckburg"};
    save.partyX = 326;
    save.partyY = 930;
    save.partyLocation = 0xFFFF;
    save.locations[gamewriter::kUlm] = {326, 930, "Ulm"};
    WriteSave();
    const Box cut = Map().ViewBox();
    EXPECT_EQ(std::tuple(cut.left, cut.top, cut.Right(), cut.Bottom()),
              std::tuple(0, 0, kMapWidth, kMapHeight));

    // Now everything lies in the north-west corner, Eckburg still at 0, 0. The centres reach only
    // from x 8 to 328 and from y 8 to 20, so the least size decides the cut, and it must grow east
    // and south rather than past 0, 0.
    save.locations[gamewriter::kUlm] = {20, 2, "Ulm"};
    save.locations[gamewriter::kAugsburg] = {2, 3, "Augsburg"};
    save.partyX = 3;
    save.partyY = 3;
    WriteSave();
    const Box corner = Map().ViewBox();
    EXPECT_EQ(std::pair(corner.left, corner.top), std::pair(0, 0));
    EXPECT_GE(corner.width, 480);
    EXPECT_GE(corner.height, 360);
}

TEST_F(CliMapTest, TheTerrainIsTheGameMapOfTheCutAtTheScale) {
    for (const int scale : {1, 3}) {
        const Svg svg = Map({"--map-scale", std::to_string(scale)});
        ASSERT_TRUE(svg.Parsed());
        const Box cut = svg.ViewBox();
        // The width attribute counts image pixels, while the viewBox stays in map pixels at every
        // scale.
        EXPECT_EQ(svg.Text("string(/s:svg/@width)"), std::to_string(cut.width * scale));
        const std::optional<Picture> terrain = Decoded(svg.Png());
        ASSERT_TRUE(terrain);
        EXPECT_EQ(terrain->width, cut.width * scale);
        EXPECT_EQ(terrain->height, cut.height * scale);
        EXPECT_EQ(terrain->rgb, CoreRender(cut, scale).rgb) << scale;
        // The marks keep their size in the image's pixels, as the window keeps them.
        const std::string transform = svg.Text("string(" + Quest(1) + "/@transform)");
        // The viewer enlarges each map pixel three times, and a third takes that back for the mark
        // alone. At scale 1 there is nothing to undo, so the transform is a plain translate.
        EXPECT_EQ(transform, "translate(" + std::to_string(kUlmX) + " " + std::to_string(kUlmY) +
                                 ")" + (scale == 1 ? "" : " scale(0.3333333)"));
    }
}

// At each scale, the PNG is the SVG's terrain with the marks in its pixels.
TEST_F(CliMapTest, APngHoldsTheTerrainAndTheMarksWithoutTheNames) {
    for (const int scale : {1, 2}) {
        const Svg svg = Map({"--map-scale", std::to_string(scale)});
        const Box cut = svg.ViewBox();
        const std::optional<Picture> terrain = Decoded(svg.Png());
        ASSERT_TRUE(terrain);
        // The capitals are on purpose: the ending chooses the format, whatever its case.
        const CliRun run = Run({"--map", "map.PNG", "--map-scale", std::to_string(scale)});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::optional<Picture> png = Decoded(ReadFile(game.Root() / "map.PNG"));
        ASSERT_TRUE(png);
        // Fatal, because the loop below reads both pictures at the same positions and At() checks
        // no bounds.
        ASSERT_EQ(png->width, cut.width * scale);
        ASSERT_EQ(png->height, cut.height * scale);
        // From a map pixel to the first image pixel of its block: with the cut's left edge at 900
        // and scale 2, x 1608 becomes 1416.
        const auto at = [&](int mapX, int mapY) {
            return png->At((mapX - cut.left) * scale, (mapY - cut.top) * scale);
        };
        EXPECT_EQ(at(kUlmX, kUlmY), RgbOf(core::MarkFill(core::MarkKind::Later)));
        EXPECT_EQ(at(kEckburgX, kEckburgY), RgbOf(core::MarkFill(core::MarkKind::NoDueDate)));
        // Elsewhere, where the SVG draws the names and the lines, it is the terrain itself.
        // Both places lie about one column; their marks take at most 60 pixels east of it.
        int changed = 0, outsideMarks = 0;
        for (int y = 0; y < png->height; ++y)
            for (int x = 0; x < png->width; ++x) {
                if (png->At(x, y) == terrain->At(x, y))
                    continue;
                ++changed;
                // Measured in image pixels, since the marks don't grow with the scale. Eckburg's
                // centre is 8 map pixels east of Ulm's, 16 image pixels at scale 2, so one range
                // of columns from Ulm's centre covers both places.
                const int fromX = x - (kUlmX - cut.left) * scale;
                const int fromUlm = y - (kUlmY - cut.top) * scale;
                const int fromEckburg = y - (kEckburgY - cut.top) * scale;
                const bool nearMark = std::abs(fromUlm) <= 9 || std::abs(fromEckburg) <= 9;
                // Adds 1 for a changed pixel outside both marks' surroundings and 0 for one within
                // them.
                outsideMarks += nearMark && fromX >= -9 && fromX <= 60 ? 0 : 1;
            }
        // A PNG without any marks would pass the check for stray pixels, so enough pixels must
        // have changed as well.
        EXPECT_GT(changed, 200) << scale;
        EXPECT_EQ(outsideMarks, 0) << scale;
    }
}

TEST_F(CliMapTest, WithoutTheMapFilesItIsASchematicAndSaysSo) {
    // Only the map goes; the icon sheets stay. Map() still expects status 0, as a missing map file
    // is a message and not a failure.
    fs::remove(game.Root() / "DARKLAND.MAP");
    const Svg svg = Map();
    ASSERT_TRUE(svg.Parsed());
    EXPECT_EQ(last.err,
              "zarvik-cli: drew a schematic map: The game directory holds no \"DARKLAND.MAP\".\n");
    EXPECT_THAT(svg.Text("string(/s:svg/s:title)"),
                HasSubstr("Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14, on a schematic map"));
    // Looked for in the raw file, because the reason stands in an XML comment, with its quotation
    // marks escaped.
    EXPECT_THAT(ReadFile(game.Root() / "map.svg"),
                HasSubstr("<!-- zarvik-cli: the quests on a "
                          "schematic map (The game directory "
                          "holds no &quot;DARKLAND.MAP&quot;.)"));
    const std::optional<Picture> terrain = Decoded(svg.Png());
    ASSERT_TRUE(terrain);
    // The corner of the cut is away from every place, so it shows bare ground.
    EXPECT_EQ(terrain->At(0, 0), RgbOf(world_map::kSchematicGround));
    // The marks stand where they would on the game's map.
    EXPECT_EQ(svg.Centre(Quest(1)), std::pair(kUlmX, kUlmY));
}

TEST_F(CliMapTest, DamagedMapFilesAreSaidAndTheListKeepsWorking) {
    // Taken while all files are whole, to compare with the output after each damage.
    const CliRun list = Run({});
    const CliRun json = Run({"--json"});
    struct Damage {
        const char* file;
        std::size_t length;  // cut to
        const char* message;
    };
    const Damage damages[] = {
        {"DARKLAND.MAP", 10, "\"DARKLAND.MAP\" is damaged: "},
        {"PICS/MAPICONS.PIC", 3, "\"PICS\\MAPICONS.PIC\" is damaged: "},
        {"PICS/MAPICON2.PIC", 200, "\"PICS\\MAPICON2.PIC\" is damaged: "},
    };
    for (const Damage& damage : damages) {
        // Makes the previous round's file whole again, so that exactly one file is damaged and the
        // message must name that one.
        WriteMapFiles();
        fs::resize_file(game.Root() / damage.file, damage.length);
        const Svg svg = Map();
        EXPECT_TRUE(svg.Parsed()) << damage.file;
        EXPECT_THAT(last.err,
                    HasSubstr("zarvik-cli: drew a schematic map: " + std::string(damage.message)));
        EXPECT_THAT(svg.Text("string(/s:svg/s:title)"), HasSubstr(damage.message));
        // Neither form draws a map, so the output must match the earlier one exactly, with nothing
        // said about the damage.
        for (const auto& [args, before] : {std::pair(std::vector<std::string>{}, list),
                                           std::pair(std::vector<std::string>{"--json"}, json)}) {
            const CliRun after = Run(args);
            EXPECT_EQ(after.status, 0);
            EXPECT_EQ(after.out, before.out);
            EXPECT_EQ(after.err, "");
        }
    }
}

// Names that a save game may hold but XML cannot: the document still parses.
TEST_F(CliMapTest, NamesWithMarkupAndControlsStillParse) {
    // The literal is split because a hex escape takes in every hex digit that follows: the letter
    // b would become part of the second control character.
    save.locations[gamewriter::kAugsburg].name = "A<&\">\x01\x1b"
                                                 "b";
    WriteSave();
    const Svg svg = Map();
    ASSERT_TRUE(svg.Parsed());
    // Each of the two control characters comes back as U+FFFD, written here as its three UTF-8
    // bytes, while the markup characters come back as they were. The name holds a double quote, so
    // the XPath literal uses single ones.
    EXPECT_EQ(svg.Count("//s:g[@id='names']/s:text[.='A<&\">\xEF\xBF\xBD\xEF\xBF\xBD"
                        "b']"),
              1);
}

TEST_F(CliMapTest, AFailedWriteLeavesTheFileItWasToReplace) {
    const fs::path target = game.Root() / "map.svg";
    { std::ofstream(target) << "the map before"; }
    {
        // The block keeps the limit to this one run. The map needs more than 1000 bytes, so
        // creating the file works and writing it breaks off part way.
        const FileSizeLimit limit(1000);
        const CliRun run = Run({"--map", "map.svg"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zarvik-cli: Couldn't write the map \"" + target.string() +
                               "\" whole; a file of that name is left as it was.\n");
    }
    EXPECT_EQ(ReadFile(target), "the map before");

    // Others may enter and read the directory but not write to it, so the run below can load the
    // game and fails only when it creates the map.
    fs::permissions(game.Root(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    {
        // A copy the user may start: the build tree may lie in a folder that is root's alone.
        const fs::path program = game.Root() / "zarvik-cli";
        // The test needs ZARVIK_CLI to be set to the program's path.
        fs::copy_file(std::getenv("ZARVIK_CLI"), program);
        ChildRun run;
        {
            // Ends before the copy is removed, because this user may not delete from the directory
            // either.
            const UnprivilegedUser user;
            run = FinishChildProgram(
                StartChildProgram(program.string(), {"--map", "map.svg"}, game.Root()));
        }
        // Also keeps the copy out of the listing at the end.
        fs::remove(program);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zarvik-cli: Couldn't create the map \"" + target.string() + "\".\n");
    }
    EXPECT_EQ(ReadFile(target), "the map before");

    const CliRun nowhere = Run({"--map", "no such folder/map.svg"});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.err, "zarvik-cli: Couldn't create the map \"" +
                               (game.Root() / "no such folder/map.svg").string() + "\".\n");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(game.Root()))
        left.push_back(entry.path().filename().string());
    // After three failed runs there is no partial or temporary file, and the missing folder was
    // not created.
    EXPECT_THAT(left, testing::UnorderedElementsAre("SAVES", "PICS", "DARKLAND.MAP", "darkland.lst",
                                                    "map.svg"));
}

TEST_F(CliMapTest, ATooLargeImageIsRefusedBeforeAnythingIsWritten) {
    // Three times 5240 by 3732 is 15720 by 11196, over the limit of 10480 by 7464 at scale 2. The
    // limit is on the image and not on the scale: the terrain test draws its smaller cut at scale
    // 3.
    const CliRun run = Run({"--map", "map.png", "--map-all", "--map-scale", "3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvik-cli: The map would be 15720 x 11196 pixels, more than the whole "
                       "map at scale 2: choose a smaller --map-scale.\n");
    EXPECT_FALSE(fs::exists(game.Root() / "map.png"));
}

}  // namespace
