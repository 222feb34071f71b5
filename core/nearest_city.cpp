// Nearest-city search over the 92 city slots and the eight compass sectors.
#include "core/nearest_city.h"

#include "core/location_table.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array<const char*, 8> kSectorNames = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

constexpr double kEighthPi = 0.39269908169872414;
constexpr double kThreeEighthsPi = 1.1780972450961724;
constexpr double kZeroWidth = 0.0001; // a due north or south place must not divide by zero

constexpr int kNorth = 0, kNorthEast = 1, kEast = 2, kSouthEast = 3;
constexpr int kSouth = 4, kSouthWest = 5, kWest = 6, kNorthWest = 7;

} // namespace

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

// Squared distances of a place from the 92 cities. Doubles hold them exactly for 16-bit
// coordinates, and the square root of such whole numbers keeps their order and never makes
// two different ones equal: comparing them chooses as comparing Euclidean distances does,
// ties included.
class CityDistances {
  public:
    CityDistances(const LocationTable& table, int place)
        : table_(table), x0_(table.X(place)), y0_(table.Y(place)) {
        const auto xs = table.CityX();
        const auto ys = table.CityY();
        for (std::size_t slot = 0; slot < squares_.size(); ++slot) {
            const double dx = xs[slot] - x0_;
            const double dy = ys[slot] - y0_;
            squares_[slot] = dx * dx + dy * dy;
        }
    }

    void Exclude(int city) {
        if (city >= 0 && city < LocationTable::kCities)
            squares_[static_cast<std::size_t>(city)] = std::numeric_limits<double>::infinity();
    }

    // The first slot at the smallest distance: ties go to the lowest slot.
    NearestCityResult Nearest() const {
        const int city = static_cast<int>(FirstSmallest());
        return {city, CompassSector(x0_, y0_, table_.X(city), table_.Y(city))};
    }

  private:
    // Four interleaved runs over the slots, each keeping its first smallest, so that no
    // comparison waits for the one before it; then the smallest of the four, the lower slot
    // on a tie.
    std::size_t FirstSmallest() const {
        constexpr std::size_t kLanes = 4;
        static_assert(LocationTable::kCities % kLanes == 0);
        std::array<std::size_t, kLanes> best = {0, 1, 2, 3};
        for (std::size_t slot = kLanes; slot < squares_.size(); slot += kLanes)
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                if (squares_[slot + lane] < squares_[best[lane]])
                    best[lane] = slot + lane;
        std::size_t first = best[0];
        for (std::size_t lane = 1; lane < kLanes; ++lane) {
            const std::size_t other = best[lane];
            if (squares_[other] < squares_[first] ||
                (squares_[other] == squares_[first] && other < first))
                first = other;
        }
        return first;
    }

    const LocationTable& table_;
    int x0_;
    int y0_;
    std::array<double, LocationTable::kCities> squares_;
};

} // namespace

NearestCityResult NearestCity(const LocationTable& table, int place, int exclude) {
    CityDistances distances(table, place);
    distances.Exclude(exclude);
    return distances.Nearest();
}

TwoNearestCitiesResult TwoNearestCities(int place) {
    CityDistances distances(LoadedLocations(), place);
    const NearestCityResult first = distances.Nearest();
    distances.Exclude(first.city);
    return {first, distances.Nearest()};
}

NearestCityResult NearestCity(int place, int exclude) {
    return NearestCity(LoadedLocations(), place, exclude);
}
