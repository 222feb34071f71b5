// The city names over the map: each name drawn once, dark letters on a light rim, into a small
// picture of how much of its rim and of its letters covers each pixel; at a scale the names are
// placed below their cities, one after the other, each only where it overlaps none placed
// before; a paint blends the placed names that meet it into the map's pixels.
#pragma once

#include "core/world_map/map_place.h"
#include "core/world_map/map_scale.h"
#include "core/world_map/pixel_buffer.h"
#include "platform/owl/font.h"
#include "platform/owl/rect.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class MapNames {
public:
    struct Placed {
        TRect rect;  // the label's, rim included, in the map's pixels at the scale
        int slot;
    };

    // The names of city slots 0 on, cp1252, drawn in the font.
    void SetNames(std::vector<std::string> names, const TFont& font);
    // The cities' places; `first`, the party's city, is placed before the others and has
    // letters of its own colour.
    void SetPlaces(std::span<const world_map::MapPlace> places, std::optional<int> first);

    // Where the names go at the scale: placed once for each scale asked for.
    const std::vector<Placed>& PlacedAt(world_map::MapScale scale) const;

    // Blends the names placed at the scale that meet the area into its pixels.
    void Blend(world_map::PixelBuffer& pixels, world_map::PixelRect area,
               world_map::MapScale scale) const;

private:
    struct Label {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rim;      // coverage 0..255 of the light rim
        std::vector<std::uint8_t> letters;  // of the dark letters over it
    };
    static Label Drawn(const std::string& name, const TFont& font);
    std::vector<Placed> Place(world_map::MapScale scale) const;

    std::vector<Label> Labels;  // by slot
    std::vector<world_map::MapPlace> Places;
    std::optional<int> First;
    mutable std::map<std::pair<int, int>, std::vector<Placed>> PlacedByScale;  // up, down
};
