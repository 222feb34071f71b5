// Nearest-city search over the 92 city slots and the eight compass sectors.
#include "core/nearest_city.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace core {

namespace {

constexpr std::array<std::string_view, 8> kSectorNames = {"N", "NE", "E", "SE",
                                                          "S", "SW", "W", "NW"};

constexpr int kNorth = 0, kNorthEast = 1, kEast = 2, kSouthEast = 3;
constexpr int kSouth = 4, kSouthWest = 5, kWest = 6, kNorthWest = 7;

// The sector boundaries lie at the angles pi/8 and 3pi/8, whose tangents are sqrt(2) - 1 and
// sqrt(2) + 1. For a width dx > 0 and a height dy >= 0 the angle is below pi/8 when
// dy < dx (sqrt(2) - 1), that is (dx + dy)^2 < 2 dx^2; and below 3pi/8 when
// dy < dx (sqrt(2) + 1), that is dy - dx < 0 or (dy - dx)^2 < 2 dx^2. Whole numbers decide
// this exactly, and for 16-bit coordinates it is what the angle from atan2 decides: no such
// point lies near enough to a boundary for rounding to move it across.
bool BelowEighthPi(std::int64_t dx, std::int64_t dy) {
    return (dx + dy) * (dx + dy) < 2 * dx * dx;
}

bool BelowThreeEighthsPi(std::int64_t dx, std::int64_t dy) {
    return dy <= dx || (dy - dx) * (dy - dx) < 2 * dx * dx;
}

}  // namespace

std::string_view SectorName(int sector) {
    return sector >= 0 && sector < static_cast<int>(kSectorNames.size())
               ? kSectorNames[static_cast<std::size_t>(sector)]
               : "";
}

int CompassSector(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1) {
    const std::int64_t dx = std::abs(std::int64_t{x0} - x1);
    const std::int64_t dy = std::abs(std::int64_t{y0} - y1);
    // A width of 0 is measured as 0.0001: the same point then lies at angle 0, any other
    // point straight north or south.
    const bool eastWest = dx == 0 ? dy == 0 : BelowEighthPi(dx, dy);
    if (eastWest)
        return x0 > x1 ? kEast : kWest;
    if (BelowThreeEighthsPi(dx, dy)) {
        if (x0 > x1)
            return y1 > y0 ? kNorthEast : kSouthEast;
        return y1 < y0 ? kSouthWest : kNorthWest;
    }
    return y1 > y0 ? kNorth : kSouth;
}

namespace {

// A city's squared distance from the place and its slot, in one number. Squares of 16-bit
// coordinate differences are below 2^34 and keep the order of the Euclidean distances, ties
// included; with the slot in the 7 bits below them, keys order as the distances do and at one
// distance the lower slot comes first, as the search wants.
using CityKey = std::uint64_t;
constexpr int kSlotBits = 7;
static_assert(LocationTable::kCities <= 1 << kSlotBits);
constexpr CityKey kSlotMask = (CityKey{1} << kSlotBits) - 1;
constexpr CityKey kNoCity = std::numeric_limits<CityKey>::max();

CityKey Key(std::int64_t dx, std::int64_t dy, int slot) {
    return (static_cast<CityKey>(dx * dx + dy * dy) << kSlotBits) | static_cast<CityKey>(slot);
}

// No city this far east or west of the place has a smaller key.
CityKey LeastKeyAt(std::int64_t dx) {
    return static_cast<CityKey>(dx * dx) << kSlotBits;
}

// The two cities nearest to a place. The cities are visited
// from the place's own X outwards, eastwards and then westwards, and each way stops at the
// first city too far east or west to be one of the two: all beyond it are farther still. The
// keys alone decide, so the order of cities with the same X does not matter.
class TwoNearestSearch {
public:
    TwoNearestSearch(const LocationTable& table,
                     const std::array<CitySearch::City, LocationTable::kCities>& cities, int place)
        : table_(table), x0_(table.X(place)), y0_(table.Y(place)) {
        const auto east = std::ranges::partition_point(
            cities, [this](const CitySearch::City& city) { return city.x < x0_; });
        for (auto city = east; city != cities.end(); ++city)
            if (!Visit(*city))
                break;
        for (auto city = east; city != cities.begin();)
            if (!Visit(*--city))
                break;
    }

    NearestCityResult First() const { return Result(first_); }
    NearestCityResult Second() const { return Result(second_); }

private:
    // False when the city lies too far east or west.
    bool Visit(const CitySearch::City& city) {
        const std::int64_t dx = city.x - x0_;
        if (LeastKeyAt(dx) > second_)
            return false;
        Offer(Key(dx, city.y - y0_, city.slot));
        return true;
    }

    void Offer(CityKey key) {
        if (key < first_) {
            second_ = first_;
            first_ = key;
        } else if (key < second_) {
            second_ = key;
        }
    }

    NearestCityResult Result(CityKey key) const {
        const auto city = static_cast<int>(key & kSlotMask);
        return {city, CompassSector(x0_, y0_, table_.X(city), table_.Y(city))};
    }

    const LocationTable& table_;
    std::int16_t x0_;
    std::int16_t y0_;
    CityKey first_ = kNoCity;
    CityKey second_ = kNoCity;
};

}  // namespace

CitySearch::CitySearch(const LocationTable& table) : table_(table) {
    for (std::size_t slot = 0; slot < westToEast_.size(); ++slot) {
        const auto city = static_cast<int>(slot);
        westToEast_[slot] = {table.X(city), table.Y(city), static_cast<std::uint8_t>(slot)};
    }
    std::ranges::sort(westToEast_, [](const City& a, const City& b) { return a.x < b.x; });
}

TwoNearestCitiesResult CitySearch::TwoNearest(int place) const {
    const TwoNearestSearch search(table_, westToEast_, place);
    return {search.First(), search.Second()};
}

}  // namespace core
