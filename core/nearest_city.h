// The two cities nearest to a place outside the cities, and the compass sector of the place.
#pragma once

#include "core/location_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// Compass sectors 0..7: N, NE, E, SE, S, SW, W, NW.
std::string_view SectorName(int sector);

struct NearestCityResult {
    int city;    // location slot 0..91
    int sector;  // where the place lies as seen from that city
};

struct TwoNearestCitiesResult {
    NearestCityResult first;
    NearestCityResult second;
};

// The search over one table's 92 city slots, for many places. The cities are held from west
// to east, so that a search can start at a place's own x and stop once the cities lie too far
// east or west of it.
class CitySearch {
public:
    explicit CitySearch(const LocationTable& table);

    // The city nearest to the place's slot, and the nearest other city: what the game's search
    // gives when asked again without the first.
    TwoNearestCitiesResult TwoNearest(int place) const;

    struct City {
        std::int16_t x;
        std::int16_t y;
        std::uint8_t slot;
    };

private:
    const LocationTable& table_;
    std::array<City, LocationTable::kCities> westToEast_;
};

// Sector of point (x0, y0) as seen from point (x1, y1); x grows east, y grows south.
int CompassSector(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1);

}  // namespace core
