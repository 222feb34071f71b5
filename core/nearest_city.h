// The two cities nearest to a place outside the cities, and the compass sector of the place.
#pragma once

#include <cstdint>
#include <string_view>

class LocationTable;

// Compass sectors 0..7: N, NE, E, SE, S, SW, W, NW.
std::string_view SectorName(int sector);

struct NearestCityResult {
    int city;    // location slot 0..91
    int sector;  // where the place lies as seen from that city
};

// Nearest of the 92 city slots of the loaded location table to the place's slot,
// passing over the city slot `exclude` (-1: none).
NearestCityResult NearestCity(int place, int exclude = -1);

// The same search over a given table.
NearestCityResult NearestCity(const LocationTable& table, int place, int exclude = -1);

struct TwoNearestCitiesResult {
    NearestCityResult first;
    NearestCityResult second;
};

// What NearestCity(place) and then NearestCity(place, first.city) give, measured once.
TwoNearestCitiesResult TwoNearestCities(int place);

// Sector of point (x0, y0) as seen from point (x1, y1); x grows east, y grows south.
int CompassSector(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1);
