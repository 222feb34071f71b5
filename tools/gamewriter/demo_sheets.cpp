// The demo's pictures: every terrain a diamond of its own colour and texture where the rows of
// cells tile (16 wide, 8 high, in a cell's lower 8 rows), rivers and roads as lines towards the
// neighbours they join, and places drawn as small figures a player can tell apart.
#include "tools/gamewriter/demo_map.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace gamewriter {
namespace {

// The demo palette's named colours; 0 is transparent and 0x68 the ground.
enum Colour : std::uint8_t {
    kClear = 0,
    kSeaBlue = 1,
    kWave,
    kRiverBlue,
    kMarshOlive,
    kReed,
    kHeath,
    kHeather,
    kWheat,
    kFurrow,
    kMeadow,
    kTree,
    kLightWood,
    kForestGreen,
    kForestDark,
    kRock,
    kRockDark,
    kMountainGrey,
    kSnow,
    kRoadBrown,
    kStone,
    kWall,
    kRoof,
    kOutline,
    kGold,
    kSpringBlue,
    kPurple,
    kFlagRed,
    kGround = 0x68,
};

std::vector<Rgb6> DemoPalette() {
    std::vector<Rgb6> palette(256);
    for (int i = 0; i < 256; ++i)  // the unused ones a grey ramp
        palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i / 4),
                                                static_cast<std::uint8_t>(i / 4),
                                                static_cast<std::uint8_t>(i / 4)};
    const std::array<std::pair<Colour, Rgb6>, 29> named = {{
        {kClear, {0, 0, 0}},        {kSeaBlue, {10, 22, 44}},    {kWave, {22, 36, 54}},
        {kRiverBlue, {12, 28, 52}}, {kMarshOlive, {26, 34, 20}}, {kReed, {16, 24, 12}},
        {kHeath, {44, 40, 26}},     {kHeather, {38, 24, 36}},    {kWheat, {54, 48, 22}},
        {kFurrow, {44, 36, 14}},    {kMeadow, {34, 46, 18}},     {kTree, {12, 30, 8}},
        {kLightWood, {22, 40, 14}}, {kForestGreen, {8, 24, 6}},  {kForestDark, {3, 14, 3}},
        {kRock, {38, 34, 28}},      {kRockDark, {24, 21, 18}},   {kMountainGrey, {42, 41, 40}},
        {kSnow, {62, 62, 62}},      {kRoadBrown, {38, 22, 8}},   {kStone, {30, 30, 32}},
        {kWall, {62, 60, 54}},      {kRoof, {52, 8, 6}},         {kOutline, {4, 4, 4}},
        {kGold, {58, 48, 8}},       {kSpringBlue, {24, 46, 62}}, {kPurple, {32, 8, 40}},
        {kFlagRed, {60, 4, 4}},     {kGround, {26, 41, 14}},
    }};
    for (const auto& [index, rgb] : named)
        palette[index] = rgb;
    return palette;
}

// Whether pixel (x, y) of a cell lies in its diamond, centred at (8, 8), 16 wide and 8 high.
bool InDiamond(int x, int y) {
    return std::abs(2 * x + 1 - 16) * 4 + std::abs(2 * y + 1 - 16) * 8 <= 64;
}

// Within `width` of the line from (8, 8) to the middle of the edge towards a joined neighbour.
bool OnLines(int column, int x, int y, double width) {
    constexpr std::array<std::array<double, 2>, 4> ends = {{{4, 6}, {12, 6}, {4, 10}, {12, 10}}};
    const double px = x + 0.5;
    const double py = y + 0.5;
    if (column == 0)
        return std::hypot(px - 8, (py - 8) * 2) <= width + 0.5;
    for (int bit = 0; bit < 4; ++bit) {
        if ((column & (1 << bit)) == 0)
            continue;
        const double ex = ends[static_cast<std::size_t>(bit)][0] - 8;
        const double ey = ends[static_cast<std::size_t>(bit)][1] - 8;
        const double t =
            std::clamp(((px - 8) * ex + (py - 8) * ey) / (ex * ex + ey * ey), 0.0, 1.25);
        if (std::hypot(px - 8 - t * ex, py - 8 - t * ey) <= width / 2)
            return true;
    }
    return false;
}

// A diamond of `base` with scattered `dots`, one pixel in about `every`.
std::uint8_t Textured(int x, int y, Colour base, Colour dots, int every) {
    if (!InDiamond(x, y))
        return kClear;
    return (x * 7 + y * 13 + x * y * 5) % every == 0 ? dots : base;
}

// Sheet row r of sheet 0 is terrain r, of sheet 1 terrain 16 + r.
std::uint8_t Terrain(int code, int column, int x, int y) {
    switch (code) {
    case 1:
        return InDiamond(x, y) ? ((x + 2 * y) % 7 == 0 && y % 2 == 0 ? kWave : kSeaBlue) : kClear;
    case 2:
        return OnLines(column, x, y, 3) ? kRiverBlue : kClear;
    case 3:
        return OnLines(column, x, y, 2) ? kRiverBlue : kClear;
    case 4:
    case 5:
        return Textured(x, y, kMarshOlive, code == 4 ? kWave : kReed, 5);
    case 6:
    case 7:
        return Textured(x, y, kHeath, kHeather, code == 6 ? 6 : 4);
    case 8:
    case 9:
        return InDiamond(x, y) ? ((y + (code == 9 ? x / 4 : 0)) % 2 ? kFurrow : kWheat) : kClear;
    case 10:
    case 11:
        return Textured(x, y, kMeadow, kTree, code == 10 ? 5 : 4);
    case 12:
    case 13:
        return Textured(x, y, kLightWood, kTree, 3);
    case 14:
    case 15:
    case 16:
    case 17:  // tree tops in staggered rows
        if (!InDiamond(x, y))
            return kClear;
        return (x + 2 * (y / 2 % 2) + code) % 4 == 0 && y % 2 == 0 ? kForestDark : kForestGreen;
    case 18:
    case 19:
    case 20:
    case 21:
        return Textured(x, y, kRock, kRockDark, 4 + (code - 18));
    case 22:
    case 23: {
        // A peak rising above its diamond into the rows above.
        const int half = y / 2 + 1;
        if (y < 10 && std::abs(2 * x + 1 - 16) <= 2 * half)
            return y < 3 ? kSnow : (x < 8 ? kMountainGrey : kRockDark);
        return Textured(x, y, kRock, kRockDark, 5);
    }
    case 24:
        return OnLines(column, x, y, 2) ? kRoadBrown : kClear;
    case 25:
        return OnLines(column, x, y, 2) ? (y >= 7 && y <= 9 ? kRoadBrown : kRiverBlue) : kClear;
    case 26:
        return OnLines(column, x, y, 2) ? kRiverBlue : kClear;
    case 27:
        return x >= 5 && x <= 10 && y >= 6 && y <= 9
                   ? (y == 6 || y == 9 ? kOutline : kStone)
                   : (OnLines(column, x, y, 3) ? kRiverBlue : kClear);
    case 30:
    case 31:
        return x == 7 ? kOutline : (x > 7 && x < 13 && y > 1 && y < 6 ? kFlagRed : kClear);
    default:
        return kClear;
    }
}

// A city: a wall with towers and red roofs.
std::uint8_t City(int x, int y) {
    if (y >= 6 && y <= 10 && x >= 3 && x <= 12)
        return y == 6 || x == 3 || x == 12 ? kOutline : ((x + y) % 4 == 0 ? kRoof : kWall);
    if (y >= 2 && y <= 5 && ((x >= 3 && x <= 5) || (x >= 10 && x <= 12)))
        return y == 2 ? kOutline : kRoof;
    if (y >= 1 && y <= 5 && x >= 7 && x <= 8)
        return y == 1 ? kGold : kRoof;
    return kClear;
}

// A castle: a grey keep with battlements; a red cross for the Templars.
std::uint8_t Castle(int x, int y, bool ruined, bool templar) {
    if (ruined && x > 8 && y < 6 + (x - 8))
        return kClear;
    if (y >= 2 && y <= 10 && x >= 4 && x <= 11) {
        if (y == 2 && x % 2 == 1)
            return kClear;
        if (templar && (x == 7 || x == 8 || y == 5) && y >= 3 && y <= 8 && x >= 5 && x <= 10)
            return kFlagRed;
        return x == 4 || x == 11 || y == 10 ? kOutline : kStone;
    }
    return kClear;
}

// Sheet 1 row 12 (terrain 28): castles by their mask; columns 1 to 14 the other places.
std::uint8_t Place(int column, int x, int y) {
    const double dx = x + 0.5 - 8;
    const double dy = y + 0.5 - 7;
    const double round = std::hypot(dx, dy * 1.4);
    switch (column) {
    case 1:  // monastery: a white church under a red roof, with a cross
        if (x == 7 && y <= 3)
            return kGold;
        if (y >= 3 && y <= 5 && std::abs(2 * x + 1 - 16) <= 2 * (y - 2) + 1)
            return kRoof;
        return y >= 6 && y <= 10 && x >= 4 && x <= 11 ? (x == 7 && y >= 8 ? kOutline : kWall)
                                                      : kClear;
    case 3:  // shrine
        return (x == 7 && y >= 2 && y <= 10) || (y == 5 && x >= 5 && x <= 9) ? kGold : kClear;
    case 4:  // spring
        return round <= 3.5 ? (round <= 1.5 ? kWall : kSpringBlue) : kClear;
    case 5:  // mines: a dark entrance in a brown hill
        return round <= 5 ? (dy > 0 && std::abs(dx) < 2 ? kOutline : kRoadBrown) : kClear;
    case 6:  // caves and lairs
        return round <= 5 ? (round <= 3 && dy > -1 ? kOutline : kRockDark) : kClear;
    case 7:  // tomb
        return x >= 5 && x <= 10 && y >= 4 && y <= 10
                   ? (((x == 7 || x == 8) && y <= 8) || (y == 6 && x >= 6 && x <= 9) ? kOutline
                                                                                     : kStone)
                   : kClear;
    case 8:  // ruined castle
        return Castle(x, y, true, false);
    case 9:  // lake
        return std::hypot(dx, (y + 0.5 - 8) * 2) <= 6 ? kSpringBlue : kClear;
    case 10:  // pagan altar: a ring of stones
        return round <= 5 && round >= 3 && (x + y) % 2 == 0 ? kStone : kClear;
    case 11:  // witches' gathering
        return round <= 4.5 ? ((x + y) % 3 == 0 ? kFlagRed : kPurple) : kClear;
    case 12:  // ruined village
        return y >= 6 && y <= 10 && x >= 3 && x <= 12 && (x + 2 * y) % 5 != 0 ? kRockDark : kClear;
    case 13:  // Templar castle
        return Castle(x, y, false, true);
    case 14:  // the high peak
        return y >= 1 && std::abs(2 * x + 1 - 16) <= y + 1 ? (y < 5 ? kSnow : kMountainGrey)
                                                           : kClear;
    default:  // castles
        return Castle(x, y, false, false);
    }
}

std::uint8_t Paint(int sheet, int row, int column, int x, int y) {
    const int code = sheet * 16 + row;
    if (code == 28)
        return Place(column, x, y);
    if (code == 29)
        return City(x, y);
    return Terrain(code, column, x, y);
}

}  // namespace

std::vector<std::uint8_t> DemoSheetBytes(int sheet) {
    const Picture picture = MapSheet(
        [sheet](int row, int column, int x, int y) { return Paint(sheet, row, column, x, y); });
    return PicFileBytes(DemoPalette(), picture, Codes::kDictionary);
}

}  // namespace gamewriter
