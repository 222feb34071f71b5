// Nearest-city search over the 92 city slots and the eight compass sectors.
#include "core/nearest_city.h"

#include "core/location_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array<const char*, 8> kSectorNames = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

constexpr double kEighthPi = 0.39269908169872414;
constexpr double kThreeEighthsPi = 1.1780972450961724;
constexpr double kZeroWidth = 0.0001;  // a due north or south place must not divide by zero

constexpr int kNorth = 0, kNorthEast = 1, kEast = 2, kSouthEast = 3;
constexpr int kSouth = 4, kSouthWest = 5, kWest = 6, kNorthWest = 7;

}  // namespace

const char* SectorName(int sector) {
    return sector >= 0 && sector < static_cast<int>(kSectorNames.size())
               ? kSectorNames[static_cast<std::size_t>(sector)]
               : "";
}

int CompassSector(int x0, int y0, int x1, int y1) {
    double dx = std::abs(static_cast<double>(x0) - x1);
    const double dy = std::abs(static_cast<double>(y0) - y1);
    if (dx == 0)
        dx = kZeroWidth;
    const double angle = std::atan2(dy, dx);
    if (angle < kEighthPi)
        return x0 > x1 ? kEast : kWest;
    if (angle < kThreeEighthsPi) {
        if (x0 > x1)
            return y1 > y0 ? kNorthEast : kSouthEast;
        return y1 < y0 ? kSouthWest : kNorthWest;
    }
    return y1 > y0 ? kNorth : kSouth;
}

namespace {

using CityDistances = std::array<double, LocationTable::kCities>;

// The smallest of the distances in four independent runs, so that each comparison need not
// wait for the one before it.
double Smallest(const CityDistances& distances) {
    static_assert(LocationTable::kCities % 4 == 0);
    std::array<double, 4> lanes;
    lanes.fill(std::numeric_limits<double>::infinity());
    for (std::size_t slot = 0; slot < distances.size(); slot += 4)
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane] = std::min(lanes[lane], distances[slot + lane]);
    return std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
}

}  // namespace

NearestCityResult NearestCity(const LocationTable& table, int place, int exclude) {
    const int x0 = table.X(place);
    const int y0 = table.Y(place);
    const auto xs = table.CityX();
    const auto ys = table.CityY();
    // The distance is compared squared, which doubles hold exactly for 16-bit coordinates:
    // the square root of such whole numbers keeps their order and never makes two different
    // ones equal, so the choice and its ties (lowest slot wins) are those of comparing
    // Euclidean distances.
    CityDistances distances;
    for (std::size_t slot = 0; slot < distances.size(); ++slot) {
        const double dx = xs[slot] - x0;
        const double dy = ys[slot] - y0;
        distances[slot] = dx * dx + dy * dy;
    }
    if (exclude >= 0 && exclude < LocationTable::kCities)
        distances[static_cast<std::size_t>(exclude)] = std::numeric_limits<double>::infinity();
    // The first slot at the smallest distance: ties go to the lowest slot.
    const double smallest = Smallest(distances);
    std::size_t best = 0;
    while (distances[best] != smallest)
        ++best;
    const int city = static_cast<int>(best);
    return {city, CompassSector(x0, y0, table.X(city), table.Y(city))};
}

NearestCityResult NearestCity(int place, int exclude) {
    return NearestCity(LoadedLocations(), place, exclude);
}
