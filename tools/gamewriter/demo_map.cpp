// The demo's terrain, laid down in layers: the countryside from smooth noise, forests, heaths
// and mountains in their regions, the sea north of the coast, the rivers and roads as chains of
// diagonal neighbours (so they join from cell to cell), and the cities last.
#include "tools/gamewriter/demo_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace gamewriter {
namespace {

// Terrain codes of the game's map.
enum Terrain : std::uint8_t {
    // Some of the numbers left out are variants, reached by adding an offset to the entry before
    // them: 7 is a second kGeest, 15 to 17 are further kForest, 19 to 21 further kRocky. A new
    // terrain must not take one of these.
    kPlain = 0,
    kSea = 1,
    kMajorRiver = 2,
    kMinorRiver = 3,
    kTidalMarsh = 4,
    kMarsh = 5,
    kGeest = 6,
    kFarmland = 8,
    kFieldsAndWoods = 10,
    kLightWoods = 12,
    kForest = 14,
    kRocky = 18,
    kMountains = 22,
    kRoad = 24,
    kFord = 25,
    kBridge = 27,
    kCity = 29,
};

// A cell is about 3.2 km wide and a row 0.93 km high.
constexpr double kColumnsPerDegree = 22.5;
// At 0.93 km a row this makes 111.6 km a degree of latitude, and 22.5 columns of 3.2 km make 72 km
// a degree of longitude, which fits about 50 degrees north. Change a scale and its km value
// together.
constexpr double kRowsPerDegree = 120.0;
constexpr double kKmPerColumn = 3.2;
constexpr double kKmPerRow = 0.93;

// A repeatable pseudo-random value: the same x, y and seed give the same number, so the terrain
// does not change from run to run. Unsigned arithmetic wraps, which keeps overflow and negative
// coordinates well defined.
double Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2654435761u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits divided by 2^24: the result can be 0 but stays below 1, which LayAlps relies on when
    // it turns noise into a variant number.
    return (h & 0xFFFFFF) / 16777216.0;
}

// Smooth noise between 0 and 1 with features about `km` across.
double Noise(int x, int y, double km, int seed) {
    // Position in a lattice of squares `km` wide: column 100 with km = 60 gives u = 5.33, so the
    // value is blended between lattice columns 5 and 6.
    const double u = x * kKmPerColumn / km;
    const double v = y * kKmPerRow / km;
    // floor rather than a plain cast, so that the fraction stays between 0 and 1 for negative
    // coordinates too.
    const int u0 = static_cast<int>(std::floor(u));
    const int v0 = static_cast<int>(std::floor(v));
    // The curve is flat at both ends, so neighbouring squares meet without a crease; a fraction of
    // 0.33 becomes about 0.26.
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double fu = smooth(u - u0);
    const double fv = smooth(v - v0);
    const double top = Hash(u0, v0, seed) * (1 - fu) + Hash(u0 + 1, v0, seed) * fu;
    const double bottom = Hash(u0, v0 + 1, seed) * (1 - fu) + Hash(u0 + 1, v0 + 1, seed) * fu;
    return top * (1 - fv) + bottom * fv;
}

// Adds detail at a third of the size. The weights sum to 1, so the range stays that of Noise. One
// call draws on both `seed` and `seed + 1`.
double Rough(int x, int y, double km, int seed) {
    return 0.65 * Noise(x, y, km, seed) + 0.35 * Noise(x, y, km / 3, seed + 1);
}

GeoPoint GeoOf(int x, int y) {
    return {2.9 + (x + 0.5) / kColumnsPerDegree, 54.6 - (y + 0.5) / kRowsPerDegree};
}

// The latitude of a line such as a coast at a longitude, between its points from west to east.
double CoastAt(std::span<const GeoPoint> coast, double longitude) {
    // Beyond either end of the line the end point's latitude holds. The line needs at least one
    // point and must be sorted by longitude, because the search stops at the first point that is
    // not west of the one asked for.
    if (longitude <= coast.front().longitude)
        return coast.front().latitude;
    for (std::size_t i = 1; i < coast.size(); ++i)
        if (longitude <= coast[i].longitude) {
            const GeoPoint a = coast[i - 1];
            const GeoPoint b = coast[i];
            // For 3.65 between {3.4, 51.33} and {3.9, 51.45}, t is 0.5 and the latitude 51.39.
            const double t = (longitude - a.longitude) / (b.longitude - a.longitude);
            return a.latitude + t * (b.latitude - a.latitude);
        }
    return coast.back().latitude;
}

// Runs from the map's western edge to 9.0 degrees, the longitude where IsSea stops using it; keep
// the two in step.
constexpr std::array<GeoPoint, 14> kNorthSeaCoast = {{
    {2.9, 51.25},
    {3.4, 51.33},
    {3.9, 51.45},
    {4.2, 51.75},
    {4.5, 52.2},
    {4.7, 52.7},
    {4.9, 53.1},
    {5.6, 53.35},
    {6.6, 53.5},
    {7.3, 53.65},
    {8.0, 53.6},
    {8.5, 53.85},
    {8.9, 54.05},
    {9.0, 54.7},
}};
// Starts at 10.0 degrees, where IsSea takes it up. East of 17.5 its last latitude holds.
constexpr std::array<GeoPoint, 13> kBalticCoast = {{
    {10.0, 54.7},
    {10.2, 54.4},
    {10.8, 54.05},
    {11.1, 54.0},
    {11.5, 54.03},
    {12.1, 54.2},
    {12.6, 54.45},
    {13.2, 54.55},
    {13.6, 54.3},
    {14.2, 53.95},
    {14.8, 54.05},
    {15.8, 54.25},
    {17.5, 54.5},
}};

// Sea is what lies north of the coast at the same longitude. From 9.0 to 10.0 degrees, both
// included, there is land up to the map's top, which keeps the two seas apart.
bool IsSea(GeoPoint point) {
    if (point.longitude < 9.0)
        return point.latitude > CoastAt(kNorthSeaCoast, point.longitude);
    if (point.longitude > 10.0)
        return point.latitude > CoastAt(kBalticCoast, point.longitude);
    return false;
}

// An ellipse whose rim LayRegions roughens with noise. Both extents are divisors there, so neither
// may be zero.
struct Region {
    GeoPoint centre;
    double kmEast, kmSouth;  // half the extent
    std::uint8_t code;
};

// Laid in this order, so where two regions overlap the later entry wins. An offset on kForest or
// kRocky picks one of four variants and must not exceed 3.
constexpr std::array<Region, 17> kRegions = {{
    {{8.2, 48.3}, 28, 60, kForest},           // Black Forest
    {{9.0, 49.65}, 22, 25, kForest + 1},      // Odenwald
    {{9.4, 50.0}, 25, 22, kForest + 2},       // Spessart
    {{10.8, 50.65}, 45, 18, kForest + 3},     // Thuringian Forest
    {{13.3, 49.05}, 60, 30, kForest},         // Bohemian Forest
    {{8.6, 52.0}, 35, 12, kForest + 1},       // Teutoburg Forest
    {{5.8, 50.1}, 55, 35, kForest + 2},       // Ardennes
    {{7.1, 48.3}, 18, 55, kForest + 3},       // Vosges
    {{9.6, 48.95}, 30, 15, kLightWoods},      // Swabian woods
    {{12.0, 50.2}, 30, 20, kForest},          // Fichtelgebirge
    {{16.1, 49.6}, 50, 30, kLightWoods + 1},  // Bohemian-Moravian heights
    {{10.6, 51.78}, 22, 11, kRocky},          // Harz
    {{13.0, 50.58}, 60, 12, kRocky + 1},      // Ore Mountains
    {{15.7, 50.75}, 45, 15, kRocky + 2},      // Sudetes
    {{9.4, 48.35}, 40, 14, kRocky + 3},       // Swabian Jura
    {{7.0, 47.1}, 60, 25, kRocky},            // Jura
    {{11.3, 49.4}, 35, 25, kFieldsAndWoods},  // Franconian woods
}};

// Has to run first: it gives a code to each cell whatever stood there, and the later layers write
// over it.
void LayCountryside(TerrainMap& map, std::span<const Location> cities) {
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            // Broad noise chooses the kind of land, while the hash, which differs from cell to
            // cell, only mixes the two variants of that kind.
            const double land = Rough(x, y, 60, 1);
            const double variant = Hash(x, y, 9);
            std::uint8_t code = kPlain;
            if (land > 0.68)
                code = kLightWoods + (variant < 0.5 ? 0 : 1);
            else if (land > 0.55)
                code = kFieldsAndWoods + (variant < 0.5 ? 0 : 1);
            const GeoPoint here = GeoOf(x, y);
            // Tested after the woods, so heath replaces them where both apply. North of 52.4
            // degrees means rows 0 to 263.
            if (here.latitude > 52.4 && Rough(x, y, 40, 2) > 0.55)
                code = kGeest + (Rough(x, y, 15, 3) < 0.5 ? 0 : 1);
            map.At(x, y) = code;
        }
    // Farmland around the cities.
    for (const Location& city : cities)
        for (int y = city.y - 25; y <= city.y + 25; ++y)
            for (int x = city.x - 8; x <= city.x + 8; ++x) {
                if (x < 0 || y < 0 || x >= map.width || y >= map.height)
                    continue;
                // The noise moves the farmland's reach between 6.4 km and 20.8 km. The box of 8
                // columns (25.6 km) and 25 rows (23.25 km) each way is large enough not to cut it;
                // enlarge the box if the 16 grows.
                const double km = std::hypot((x - city.x) * kKmPerColumn, (y - city.y) * kKmPerRow);
                if (km < 16 * (0.4 + 0.9 * Rough(x, y, 8, 4)))
                    map.At(x, y) = kFarmland + (Hash(x, y, 5) < 0.5 ? 0 : 1);
            }
}

void LayRegions(TerrainMap& map) {
    for (const Region& region : kRegions) {
        const MapCell centre = DemoCellOf(region.centre);
        // With the strongest noise a region reaches sqrt(1.8) = 1.34 times its extent, a little
        // more than the 1.3 here. The 2 extra columns and 4 extra rows make up for that up to the
        // table's 60 km; much larger extents would be clipped to a straight edge.
        const int across = static_cast<int>(1.3 * region.kmEast / kKmPerColumn) + 2;
        const int down = static_cast<int>(1.3 * region.kmSouth / kKmPerRow) + 4;
        // The limits are clamped to the map, so the body needs no range test, and a region wholly
        // outside lays nothing.
        for (int y = std::max(0, centre.y - down); y <= std::min(map.height - 1, centre.y + down);
             ++y)
            for (int x = std::max(0, centre.x - across);
                 x <= std::min(map.width - 1, centre.x + across); ++x) {
                const double east = (x - centre.x) * kKmPerColumn / region.kmEast;
                const double south = (y - centre.y) * kKmPerRow / region.kmSouth;
                // The left side is 1 on the plain ellipse. Noise of 0.5 gives a limit of 1.0, the
                // ellipse itself; lower noise cuts bays into it, down to 0.45 of the extent, and
                // higher noise pushes it outwards.
                if (east * east + south * south < 0.2 + 1.6 * Rough(x, y, 30, 6))
                    map.At(x, y) = region.code;
            }
    }
}

// The northern edge of the Alps, from west to east.
constexpr std::array<GeoPoint, 11> kAlpsEdge = {{
    {6.5, 46.6},
    {7.5, 46.8},
    {8.5, 47.15},
    {9.5, 47.45},
    {10.5, 47.55},
    {11.5, 47.62},
    {12.5, 47.7},
    {13.5, 47.75},
    {14.5, 47.72},
    {15.5, 47.62},
    {17.5, 47.3},
}};

// The Alps: high mountains in the south, rocky ground before them.
void LayAlps(TerrainMap& map) {
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const GeoPoint here = GeoOf(x, y);
            // CoastAt serves for any line running west to east. The noise shifts this one by up to
            // 0.15 degrees either way, about 17 km.
            const double edge =
                CoastAt(kAlpsEdge, here.longitude) - 0.3 * (Rough(x, y, 25, 7) - 0.5);
            // The rocky belt is 0.3 degrees deep, or 36 rows, and land north of it keeps its code.
            // Noise below 1 times 3.99 truncates to 0 to 3, so the rocky variants never run into
            // the codes after 21.
            if (here.latitude < edge - 0.3)
                map.At(x, y) = kMountains + (Hash(x, y, 8) < 0.5 ? 0 : 1);
            else if (here.latitude < edge)
                map.At(x, y) = kRocky + static_cast<std::uint8_t>(Rough(x, y, 8, 9) * 3.99);
        }
}

// Runs after the land layers, so the coast cuts off regions that reach beyond it, and before the
// rivers, which look for kSea.
void LaySea(TerrainMap& map) {
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (IsSea(GeoOf(x, y)))
                map.At(x, y) = kSea;
    // Tidal marsh along the North Sea, a few rows deep.
    for (int x = 0; x < map.width; ++x) {
        // A column has the same longitude in each row, so row 0 answers for all of it.
        if (GeoOf(x, 0).longitude > 9.0)
            continue;
        for (int y = 1; y < map.height; ++y)
            if (map.At(x, y - 1) == kSea && map.At(x, y) != kSea) {
                // Between 3 and 8 rows, starting at the first land cell south of the sea. The
                // first four become kTidalMarsh and the rest code 5, kMarsh; a depth of 6 gives
                // four and two.
                const int depth = 3 + static_cast<int>(Rough(x, y, 15, 10) * 6);
                for (int d = 0; d < depth && y + d < map.height; ++d)
                    map.At(x, y + d) = kTidalMarsh + (d > 3 ? 1 : 0);
                break;
            }
    }
}

// In C++ an odd negative row leaves a remainder of -1, so the test is against 0 and not for 1.
bool IsOdd(int y) {
    return y % 2 != 0;
}

// The cells from `from` to `to`, each a diagonal neighbour of the one before: in steps south-east
// (i) and south-west (j), spread evenly, as a line is drawn.
template <typename Visit> void WalkDiagonals(MapCell from, MapCell to, Visit visit) {
    // Cells are 16 pixels wide and odd rows sit 8 further right, so a diagonal step moves 8 pixels
    // sideways and one row. From (10, 4) to (12, 7) is 40 pixels and 3 rows: i = 4 steps
    // south-east and j = -1, one step north-east. The sideways steps and rows are both odd or both
    // even, so the halving is exact.
    const int dxPixels = 16 * (to.x - from.x) + 8 * (IsOdd(to.y) - IsOdd(from.y));
    const int dyRows = to.y - from.y;
    const int i = (dxPixels / 8 + dyRows) / 2;
    const int j = (dyRows - dxPixels / 8) / 2;
    MapCell at = from;
    // The start is visited before any step, so equal ends still give one cell.
    visit(at);
    int doneI = 0;
    int doneJ = 0;
    while (doneI < std::abs(i) || doneJ < std::abs(j)) {
        // Takes the direction that lags behind its share, with i first on a tie. Cross-multiplying
        // avoids dividing by a zero i or j, and the first clause uses up i once j is done.
        const bool stepI = doneJ == std::abs(j) ||
                           (doneI < std::abs(i) && doneI * std::abs(j) <= doneJ * std::abs(i));
        const int sign = stepI ? (i > 0 ? 1 : -1) : (j > 0 ? 1 : -1);
        // South-east is (x + odd, y + 1), south-west (x - even, y + 1); north the reverse.
        if (stepI)
            at.x += sign > 0 ? (IsOdd(at.y) ? 1 : 0) : (IsOdd(at.y) ? 0 : -1);
        else
            at.x += sign > 0 ? (IsOdd(at.y) ? 0 : -1) : (IsOdd(at.y) ? 1 : 0);
        // The row changes after the column, because the column's shift depends on whether the row
        // being left is odd.
        at.y += sign;
        (stepI ? doneI : doneJ) += 1;
        visit(at);
    }
}

// Each inner point is visited twice, as the end of one stretch and the start of the next, so
// `visit` must bear repeats. Fewer than two points visit nothing.
template <typename Visit> void WalkLine(std::span<const GeoPoint> line, Visit visit) {
    for (std::size_t i = 1; i < line.size(); ++i)
        WalkDiagonals(DemoCellOf(line[i - 1]), DemoCellOf(line[i]), visit);
}

struct River {
    std::uint8_t code;
    std::vector<GeoPoint> course;  // from the source to the mouth
};

// Built once, on the first call. Later rivers overwrite earlier ones where they meet: the minor
// one ending at {12.9, 48.75} turns that cell of the major river, (225, 702), into kMinorRiver.
const std::vector<River>& Rivers() {
    static const std::vector<River> rivers = {
        {kMajorRiver,
         {{9.5, 47.6},
          {8.6, 47.6},
          {7.6, 47.58},
          {7.55, 48.0},
          {7.85, 48.6},
          {8.3, 49.1},
          {8.47, 49.5},
          {8.3, 49.95},
          {8.0, 50.03},
          {7.65, 50.2},
          {7.62, 50.42},
          {7.2, 50.72},
          {7.02, 50.98},
          {6.8, 51.33},
          {6.3, 51.85},
          {5.5, 51.93},
          {4.6, 51.95},
          {4.0, 52.0}}},
        {kMinorRiver,
         {{11.5, 50.1},
          {10.95, 49.92},
          {10.2, 50.05},
          {9.9, 49.75},
          {9.5, 49.75},
          {9.2, 50.0},
          {8.75, 50.08},
          {8.3, 50.0}}},
        {kMinorRiver,
         {{8.7, 48.1}, {9.1, 48.5}, {9.35, 48.75}, {9.25, 49.14}, {8.9, 49.38}, {8.5, 49.5}}},
        {kMinorRiver,
         {{6.2, 48.6}, {6.22, 49.12}, {6.5, 49.55}, {6.68, 49.75}, {7.1, 50.0}, {7.62, 50.38}}},
        {kMajorRiver,
         {{8.5, 47.95},
          {9.2, 48.05},
          {10.03, 48.38},
          {10.8, 48.7},
          {11.4, 48.75},
          {12.14, 49.02},
          {12.9, 48.75},
          {13.47, 48.56},
          {14.33, 48.3},
          {15.3, 48.25},
          {16.4, 48.19},
          {17.5, 48.1}}},
        {kMajorRiver,
         {{15.5, 50.2},
          {14.3, 50.35},
          {14.1, 50.7},
          {13.78, 51.04},
          {13.5, 51.14},
          {12.6, 51.8},
          {11.9, 51.95},
          {11.67, 52.14},
          {11.8, 52.6},
          {11.3, 53.0},
          {10.5, 53.35},
          {10.03, 53.53},
          {9.3, 53.8},
          {8.6, 54.0}}},
        {kMinorRiver, {{14.4, 49.5}, {14.47, 50.06}, {14.3, 50.35}}},
        {kMinorRiver,
         {{9.7, 51.4},
          {9.45, 51.75},
          {9.2, 52.0},
          {8.95, 52.27},
          {9.1, 52.7},
          {8.84, 53.06},
          {8.5, 53.4},
          {8.35, 53.75}}},
        {kMajorRiver,
         {{17.5, 50.3},
          {17.07, 51.09},
          {16.0, 51.6},
          {15.0, 51.9},
          {14.58, 52.32},
          {14.2, 52.9},
          {14.58, 53.4},
          {14.4, 53.85},
          {14.3, 54.1}}},
        {kMinorRiver,
         {{5.4, 49.5},
          {5.6, 50.1},
          {5.6, 50.6},
          {5.75, 51.0},
          {5.9, 51.5},
          {5.5, 51.75},
          {4.6, 51.8},
          {4.0, 51.85}}},
        {kMinorRiver, {{11.4, 47.5}, {11.62, 48.12}, {12.18, 48.52}, {12.9, 48.75}}},
        {kMinorRiver, {{10.5, 46.9}, {11.43, 47.25}, {12.2, 47.7}, {13.0, 48.2}, {13.45, 48.57}}},
        {kMinorRiver, {{3.75, 51.03}, {4.42, 51.2}, {4.0, 51.45}}},
    };
    return rivers;
}

void LayRivers(TerrainMap& map) {
    for (const River& river : Rivers())
        WalkLine(river.course, [&](MapCell cell) {
            // Courses may run on past the coast: sea cells stay sea, so the river ends at the
            // shore. The range test has to come before the call of At.
            if (cell.x >= 0 && cell.y >= 0 && cell.x < map.width && cell.y < map.height &&
                map.At(cell.x, cell.y) != kSea)
                map.At(cell.x, cell.y) = river.code;
        });
}

// Roads from city to city, by the cities' names as the game spells them.
const std::vector<std::vector<std::string_view>>& Roads() {
    // Names are compared character for character with Location::name, including "|" and "{", so a
    // different spelling drops the stretches on both sides of that city.
    static const std::vector<std::vector<std::string_view>> roads = {
        {"Br|gge", "Gent", "Br|ssel", "L|ttich", "Aachen", "K{ln", "Bonn", "Koblenz", "Mainz",
         "Frankfurt", "W|rzburg", "N|rnberg", "Regensburg", "Passau", "Linz", "Wien"},
        {"L|beck", "Hamburg", "L|neburg", "Braunschweig", "Magdeburg", "Halle", "Leipzig",
         "Meissen", "Dresden", "Prag", "Br|nn", "Wien"},
        {"Hamburg", "Bremen", "Osnabr|ck", "M|nster", "Dortmund", "Duisburg", "D|sseldorf", "K{ln"},
        {"Dortmund", "Soest", "Paderborn", "G{ttingen", "M|hlhausen", "Erfurt", "Leipzig",
         "Breslau"},
        {"Frankfurt", "Fulda", "Erfurt"},
        {"Basel", "Freiburg", "Strassburg", "Speyer", "Worms", "Mainz"},
        {"Ulm", "Augsburg", "M|nchen", "Salzburg", "Linz"},
        {"N|rnberg", "N{rdlingen", "Augsburg", "Innsbruck"},
        {"Stuttgart", "Ulm", "Konstanz", "Z|rich", "Bern"},
        {"Heidelberg", "Heilbronn", "Stuttgart", "T|bingen"},
        {"Berlin", "Brandenburg", "Magdeburg"},
        {"Berlin", "Frankfurt/Oder", "Breslau"},
        {"Wismar", "Rostock", "Stralsund", "Stettin", "Berlin"},
        {"Metz", "Luxemburg", "Trier", "Koblenz"},
        {"Utrecht", "Nimwegen", "Duisburg"},
    };
    return roads;
}

void LayRoads(TerrainMap& map, std::span<const Location> cities) {
    const auto cityCell = [&](std::string_view name) {
        for (const Location& city : cities)
            if (city.name == name)
                return MapCell{city.x, city.y};
        // Marks a name that is not among the cities. The stretch is then skipped, not bridged:
        // without "Fulda" there is no direct road from "Frankfurt" to "Erfurt" in its place.
        return MapCell{-1, -1};
    };
    // Counts across all roads, so adding or reordering roads changes which later crossings become
    // fords.
    int crossings = 0;
    for (const auto& road : Roads())
        for (std::size_t i = 1; i < road.size(); ++i) {
            const MapCell from = cityCell(road[i - 1]);
            const MapCell to = cityCell(road[i]);
            if (from.x < 0 || to.x < 0)
                continue;
            WalkDiagonals(from, to, [&](MapCell cell) {
                if (cell.x < 0 || cell.y < 0 || cell.x >= map.width || cell.y >= map.height)
                    return;
                std::uint8_t& code = map.At(cell.x, cell.y);
                // A major river is always bridged; of the minor river cells, the third, sixth and
                // so on become fords. Cells that are already a bridge or ford stay as they are and
                // are not counted again, so roads can share them.
                if (code == kMajorRiver)
                    code = kBridge;
                else if (code == kMinorRiver)
                    code = ++crossings % 3 == 0 ? kFord : kBridge;
                else if (code != kSea && code != kBridge && code != kFord)
                    code = kRoad;
            });
        }
}

}  // namespace

// Rounds to the nearest whole cell: {8.2, 48.3} gives 119.25 and 756, so (119, 756). The result is
// not held to the map; callers that write cells do their own clipping.
MapCell DemoCellOf(GeoPoint point) {
    return {static_cast<int>(std::lround((point.longitude - 2.9) * kColumnsPerDegree)),
            static_cast<int>(std::lround((54.6 - point.latitude) * kRowsPerDegree))};
}

// The order carries meaning: rivers need the sea in place to stop at it, and roads need the river
// codes to know where to put bridges and fords.
TerrainMap DemoTerrain(std::span<const Location> cities) {
    TerrainMap map;
    LayCountryside(map, cities);
    LayRegions(map);
    LayAlps(map);
    LaySea(map);
    LayRivers(map);
    LayRoads(map, cities);
    // Roads also write to the cells where they start and end, so cities go on afterwards. Each
    // city must lie on the grid.
    for (const Location& city : cities)
        map.At(city.x, city.y) = kCity;
    return map;
}

}  // namespace gamewriter
