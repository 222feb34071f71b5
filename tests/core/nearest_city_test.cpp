// Compass sectors with their boundaries, and the two nearest cities with ties and the second.
#include "core/nearest_city.h"

#include "core/location_table.h"
#include "tools/gamewriter/game_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace core;

namespace {

// The location table a save game of these places holds.
LocationTable TableOf(const std::vector<gamewriter::Location>& locations) {
    gamewriter::SaveGame save;
    save.locations = locations;
    const auto bytes = gamewriter::SaveGameBytes(save);
    const auto block = std::span(bytes).subspan(gamewriter::LocationRecordOffset(save, 0));
    return LocationTable(block, static_cast<int>(locations.size()));
}

// The first point is the place and the second the city it is seen from. The y axis grows to the
// south, so a place at (0, -10) lies north of a city at the origin.
TEST(CompassSector, NamesTheSectorOfThePlaceSeenFromTheCity) {
    const struct {
        std::int16_t x0, y0;
        const char* name;
    } cases[] = {
        {10, 0, "E"},
        {-10, 0, "W"},
        {0, -10, "N"},
        {0, 10, "S"},
        {10, -10, "NE"},
        {10, 10, "SE"},
        {-10, 10, "SW"},
        {-10, -10, "NW"},
        {0, 0, "W"},  // same point: angle 0 and x0 not greater
        // Close to the boundaries at pi/8 (tan 0.4142) and 3pi/8 (tan 2.4142).
        {1000, 414, "E"},
        {1000, 415, "SE"},
        {1000, -2414, "NE"},
        {1000, -2415, "N"},
        {-1000, 414, "W"},
        {-1000, 415, "SW"},
        {-1000, 2414, "SW"},
        {-1000, 2415, "S"},
        {-1000, -415, "NW"},
        {32767, -32768, "NE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectorName(CompassSector(c.x0, c.y0, 0, 0)), c.name) << c.x0 << "," << c.y0;
    // Seen from elsewhere than the origin.
    EXPECT_EQ(SectorName(CompassSector(100, 150, 100, 200)), "N");
    // The place is 40 to the right of the city and 40 below it, an angle of 45 degrees, hence SE.
    EXPECT_EQ(SectorName(CompassSector(100, 150, 60, 110)), "SE");
}

// The numbers 0 to 7 are fixed by this order, and ReferenceSector below returns them as bare
// numbers.
TEST(SectorName, ListsTheEightSectorsClockwiseFromNorth) {
    const char* names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (int sector = 0; sector < 8; ++sector)
        EXPECT_EQ(SectorName(sector), names[sector]);
}

class NearestCityTest : public testing::Test {
protected:
    // 92 cities far from the place at slot 92, which sits at (1000, 1000).
    NearestCityTest() : locations(93, gamewriter::Location{30000, 30000, "Far"}) {
        locations[92] = {1000, 1000, "Place"};
    }

    TwoNearestCitiesResult Find() {
        const LocationTable table = TableOf(locations);
        return CitySearch(table).TwoNearest(92);
    }

    std::vector<gamewriter::Location> locations;
};

TEST_F(NearestCityTest, FindsTheClosestCityAndTheSectorFromIt) {
    locations[40] = {1000, 1300, "South"};
    locations[41] = {1100, 900, "CloseNE"};  // distance 141
    const auto result = Find();
    EXPECT_EQ(result.first.city, 41);
    EXPECT_EQ(SectorName(result.first.sector), "SW");
    EXPECT_EQ(result.second.city, 40);
    EXPECT_EQ(SectorName(result.second.sector), "N");
}

// The second city is the nearest of the others: of two at one distance, the higher slot.
TEST_F(NearestCityTest, TieGoesToTheLowerSlotAndTheSecondIsTheOther) {
    locations[70] = {1000, 1100, "Below"};
    locations[30] = {1000, 900, "Above"};
    const auto result = Find();
    EXPECT_EQ(result.first.city, 30);
    EXPECT_EQ(SectorName(result.first.sector), "S");
    EXPECT_EQ(result.second.city, 70);
    EXPECT_EQ(SectorName(result.second.sector), "N");
}

TEST_F(NearestCityTest, SlotZeroAndOneAreCandidatesLikeAnyOther) {
    locations[0] = {1000, 1001, "Zero"};
    locations[1] = {1000, 1002, "One"};
    EXPECT_EQ(Find().first.city, 0);
    EXPECT_EQ(Find().second.city, 1);
}

TEST_F(NearestCityTest, LooksOnlyAtTheFirst92Slots) {
    locations[92] = {1000, 1000, "Place"};
    locations.push_back({1000, 1000, "SamePointNoCity"});  // slot 93
    locations[91] = {1000, 1500, "LastCity"};
    EXPECT_EQ(Find().first.city, 91);
}

TEST_F(NearestCityTest, FarthestPossibleCitiesAreStillFound) {
    for (auto& city : locations)
        city = {-32768, -32768, "Corner"};
    locations[92] = {32767, 32767, "Place"};
    const auto result = Find();
    EXPECT_EQ(result.first.city, 0);
    EXPECT_EQ(SectorName(result.first.sector), "SE");
    EXPECT_EQ(result.second.city, 1);
}

// The sector as the game's tools describe it: the angle from atan2 against pi/8 and 3pi/8.
int ReferenceSector(double x0, double y0, double x1, double y1) {
    double dx = std::abs(x0 - x1);
    const double dy = std::abs(y0 - y1);
    // Keeps the two points in one column apart from the same point: with a height the angle comes
    // close to pi/2 and gives N or S, without one it is 0 and gives W.
    if (dx == 0)
        dx = 0.0001;
    const double angle = std::atan2(dy, dx);
    if (angle < 0.39269908169872414)
        return x0 > x1 ? 2 : 6;
    if (angle < 1.1780972450961724) {
        // A larger y1 means that the city lies further south, so the place is in one of the
        // northern sectors.
        if (x0 > x1)
            return y1 > y0 ? 1 : 3;
        return y1 < y0 ? 5 : 7;
    }
    return y1 > y0 ? 0 : 4;
}

// Every width of the 16-bit map, with the heights on both sides of both boundaries, in all
// four directions, and seen from both ends of the map.
TEST(CompassSector, AgreesWithTheAngleFromAtan2AcrossTheMap) {
    const double tangents[] = {std::tan(0.39269908169872414), std::tan(1.1780972450961724)};
    int compared = 0;
    for (int dx = 0; dx <= 65535; ++dx) {
        for (const double tangent : tangents) {
            // The cast rounds down, so the sector changes between this height and the next, and
            // the loop takes two heights on each side. For a width of 1000 and the flat boundary
            // these are 413 to 416, with the change behind 414.
            const auto boundary = static_cast<int>(dx * tangent);
            for (int dy = boundary - 1; dy <= boundary + 2; ++dy) {
                // Narrow widths start at a height of -1, and from a width of about 27146 on the
                // steep boundary leaves the map.
                if (dy < 0 || dy > 65535)
                    continue;
                for (const int sx : {-1, 1}) {
                    for (const int sy : {-1, 1}) {
                        // From the corner that leaves room for the whole width and height.
                        const int x1 = sx > 0 ? -32768 : 32767;
                        const int y1 = sy > 0 ? -32768 : 32767;
                        // With sx = 1 and the full width this is -32768 + 65535 = 32767, so the
                        // casts to 16 bits below lose nothing.
                        const int x0 = x1 + sx * dx;
                        const int y0 = y1 + sy * dy;
                        const int sector = CompassSector(
                            static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                            static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
                        ASSERT_EQ(sector, ReferenceSector(x0, y0, x1, y1))
                            << x0 << "," << y0 << " from " << x1 << "," << y1;
                        ++compared;
                    }
                }
            }
        }
    }
    // Guards against loops that skip too much: the flat boundary alone gives 1048564 comparisons.
    EXPECT_GT(compared, 1'000'000);
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-32768, 32767);
    for (int i = 0; i < 100'000; ++i) {
        const auto x0 = static_cast<std::int16_t>(coordinate(random));
        const auto y0 = static_cast<std::int16_t>(coordinate(random));
        const auto x1 = static_cast<std::int16_t>(coordinate(random));
        const auto y1 = static_cast<std::int16_t>(coordinate(random));
        ASSERT_EQ(CompassSector(x0, y0, x1, y1), ReferenceSector(x0, y0, x1, y1))
            << x0 << "," << y0 << " from " << x1 << "," << y1;
    }
}

// The search as the game's tools describe it: square roots, a start at 99999, strict "less".
NearestCityResult ReferenceNearest(const LocationTable& table, int place, int exclude) {
    const double x0 = table.X(place), y0 = table.Y(place);
    // Larger than the longest distance on the map, about 92681, so the first city looked at is
    // taken.
    double best = 99999.0;
    int bestSlot = -1;
    for (int i = 0; i < 92; ++i) {
        if (i == exclude)
            continue;
        const double distance = std::sqrt(std::pow(std::abs(table.X(i) - x0), 2) +
                                          std::pow(std::abs(table.Y(i) - y0), 2));
        // With strict "less" a later city at the same distance doesn't replace the earlier one, so
        // ties go to the lower slot.
        if (distance < best) {
            best = distance;
            bestSlot = i;
        }
    }
    return {bestSlot, ReferenceSector(x0, y0, table.X(bestSlot), table.Y(bestSlot))};
}

TEST(NearestCitySearch, AgreesWithThePlainSearchOnCrowdedAndWideMaps) {
    std::mt19937 random(20240608);
    for (const int spread : {3, 40, 32767}) {  // a spread of 3 puts many cities at one distance
        std::uniform_int_distribution<int> coordinate(-spread, spread);
        std::vector<gamewriter::Location> locations;
        for (int i = 0; i < 420; ++i)
            locations.push_back({static_cast<std::int16_t>(coordinate(random)),
                                 static_cast<std::int16_t>(coordinate(random)), "L"});
        const LocationTable table = TableOf(locations);
        const CitySearch search(table);
        for (int place = 92; place < 420; ++place) {
            const auto two = search.TwoNearest(place);
            const auto first = ReferenceNearest(table, place, -1);
            const auto second = ReferenceNearest(table, place, first.city);
            EXPECT_EQ(two.first.city, first.city);
            EXPECT_EQ(two.first.sector, first.sector);
            EXPECT_EQ(two.second.city, second.city);
            EXPECT_EQ(two.second.sector, second.sector);
        }
    }
}

}  // namespace
