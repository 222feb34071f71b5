// Nearest-city search over the 92 city slots and the eight compass sectors.
#include "core/nearest_city.h"

#include "core/location_table.h"

#include <array>
#include <cmath>
#include <cstdint>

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

NearestCityResult NearestCity(const LocationTable& table, int place, int exclude) {
    const std::int64_t x0 = table.X(place);
    const std::int64_t y0 = table.Y(place);
    // The distance is compared squared and exact: the square root of such whole numbers keeps
    // their order and never makes two different ones equal, so the choice and its ties
    // (lowest slot wins) are those of comparing Euclidean distances.
    std::int64_t best = -1;
    int bestSlot = -1;
    for (int slot = 0; slot < LocationTable::kCities; ++slot) {
        if (slot == exclude)
            continue;
        const std::int64_t dx = table.X(slot) - x0;
        const std::int64_t dy = table.Y(slot) - y0;
        const std::int64_t distance = dx * dx + dy * dy;
        if (bestSlot < 0 || distance < best) {
            best = distance;
            bestSlot = slot;
        }
    }
    return {bestSlot, CompassSector(static_cast<int>(x0), static_cast<int>(y0),
                                    table.X(bestSlot), table.Y(bestSlot))};
}

NearestCityResult NearestCity(int place, int exclude) {
    return NearestCity(LoadedLocations(), place, exclude);
}
