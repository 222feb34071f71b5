// The cities' names over zarvik-cli's map: each below its city, where it fits without
// overlapping another name or a mark, those that matter to the player placed first.
#pragma once

#include "cli/map_marks.h"
#include "core/world_map/map_geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kNameFontSize = 11;
// From a city's marker centre to its name's top and to its baseline, clear of a mark or the
// party's star there.
inline constexpr int kNameTop = 12;
inline constexpr int kNameBaseline = kNameTop + 10;

struct CityCandidate {
    world_map::PixelPoint centre;  // of the city's cell, in map pixels
    std::string name;              // cp1252
    bool partyCity = false;
};

struct PlacedName {
    world_map::PixelPoint centre;
    std::string name;  // cp1252
    bool partyCity = false;
};

// The width of a cp1252 name in pixels at kNameFontSize, as wide as Arial and its metric twins
// set it, or wider: no viewer's font is known, so this keeps names apart in any common one.
int NameWidth(std::string_view name);

// The candidates, in the order given, that fit: inside `frame`, clear of the `taken` boxes and
// of each other. Boxes are in pixels of the image at `scale`, where map pixel 0, 0 is at 0, 0.
std::vector<PlacedName> PlaceNames(std::span<const CityCandidate> candidates,
                                   std::vector<ImageBox> taken, const ImageBox& frame, int scale);
