// City names over the map: placed below their cities without overlapping, the party's city
// first; blended into the map's pixels with dark letters on a light rim, and nowhere else.
#include "core/world_map/map_geometry.h"
#include "platform/owl/application.h"
#include "platform/owl/font.h"
#include "ui/map_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using world_map::MapPlace;
using world_map::MapScale;

class MapNamesTest : public testing::Test {
protected:
    // Members are constructed in this order and destroyed in reverse, so the application exists
    // before the font and the names are made and outlives both.
    TApplication app;
    TFont font{"Arial", -11};
    MapNames names;
};

// Near a colour, as letters smoothed at their edges leave few pixels of the colour itself.
bool Near(world_map::Colour pixel, world_map::Colour colour) {
    // The larger value comes first in the subtraction, as an unsigned difference below zero would
    // wrap to a huge number. With the limit of 48, black takes channels up to 47 and white those
    // from 208, so the ground colour (40, 120, 60) is near neither.
    const auto close = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) < 48; };
    return close(world_map::Red(pixel), world_map::Red(colour)) &&
           close(world_map::Green(pixel), world_map::Green(colour)) &&
           close(world_map::Blue(pixel), world_map::Blue(colour));
}

// The right and bottom edges are exclusive: two names that merely touch, one's right equal to the
// other's left, do not overlap.
bool Overlap(const TRect& a, const TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(MapNamesTest, NamesGoBelowTheirCitiesOnlyWhereTheyOverlapNoneBefore) {
    // Cities 0 and 1 a cell apart, city 2 far away; city 3 has no name.
    names.SetNames({"Alpha", "Beta", "Gamma", ""}, font);
    const std::vector<MapPlace> places{{10, 10}, {11, 10}, {200, 600}, {100, 100}};
    // Without a party's city the names are tried in slot order: Alpha goes in, Beta would cover
    // part of it and is dropped, Gamma has room.
    names.SetPlaces(places, std::nullopt);

    const auto& close = names.PlacedAt(MapScale());
    ASSERT_EQ(close.size(), 2u) << "Beta would overlap Alpha";
    EXPECT_EQ(close[0].slot, 0);
    EXPECT_EQ(close[1].slot, 2);
    const world_map::PixelPoint alpha = world_map::MarkerCentre(10, 10);
    EXPECT_NEAR((close[0].rect.left + close[0].rect.right) / 2, alpha.x, 1);
    EXPECT_GT(close[0].rect.top, alpha.y) << "below the city";

    const auto& apart = names.PlacedAt(MapScale::Enlarged(4));
    EXPECT_EQ(apart.size(), 3u) << "far enough apart at a larger scale";
    // Compares each pair once. The fourth, empty name takes no place at this scale either, hence
    // three and not four.
    for (std::size_t i = 0; i < apart.size(); ++i)
        for (std::size_t j = i + 1; j < apart.size(); ++j)
            EXPECT_FALSE(Overlap(apart[i].rect, apart[j].rect));

    // With slot 1 tried first it is Beta that is placed and Alpha that is dropped, so the slots
    // come out as 1, 2 instead of 0, 2.
    names.SetPlaces(places, 1);
    const auto& party = names.PlacedAt(MapScale());
    ASSERT_EQ(party.size(), 2u);
    EXPECT_EQ(party[0].slot, 1) << "the party's city goes first";
    EXPECT_EQ(party[1].slot, 2);
}

TEST_F(MapNamesTest, ANameIsDarkLettersOnALightRimOverThePixelsItCovers) {
    names.SetNames({"Wetzlar"}, font);
    names.SetPlaces(std::vector<MapPlace>{{20, 40}}, std::nullopt);
    const auto& placed = names.PlacedAt(MapScale());
    ASSERT_EQ(placed.size(), 1u);
    const TRect rect = placed[0].rect;
    // Ten pixels of ground on each side of the name, so that the loop below can see a letter or
    // rim spilling out of the placed rectangle.
    const world_map::PixelRect area{rect.left - 10, rect.top - 10, rect.Width() + 20,
                                    rect.Height() + 20};
    constexpr world_map::Colour kGround = world_map::Rgb(40, 120, 60);
    world_map::PixelBuffer pixels;
    pixels.Resize(area.width, area.height);
    std::ranges::fill(pixels.pixels, kGround);
    names.Blend(pixels, area, MapScale());

    int dark = 0, light = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const world_map::Colour pixel = pixels.At(x, y);
            // The buffer starts at the area's corner, so area.left and area.top turn its
            // coordinates into map pixels, in which the name's rectangle is given.
            const bool inside = area.left + x >= rect.left && area.left + x < rect.right &&
                                area.top + y >= rect.top && area.top + y < rect.bottom;
            if (!inside) {
                ASSERT_EQ(pixel, kGround) << x << ", " << y;
                continue;
            }
            // A pixel adds one to at most one of the counts; the mixed ones between letter and rim
            // may add to neither, so a few clear hits are enough.
            dark += Near(pixel, world_map::Rgb(0, 0, 0));
            light += Near(pixel, world_map::Rgb(255, 255, 255));
        }
    EXPECT_GT(dark, 5);
    EXPECT_GT(light, 5);
}

TEST_F(MapNamesTest, ThePartysCityHasLettersOfItsOwnColour) {
    names.SetNames({"Koeln"}, font);
    names.SetPlaces(std::vector<MapPlace>{{20, 40}}, 0);
    const TRect rect = names.PlacedAt(MapScale()).at(0).rect;
    const world_map::PixelRect area{rect.left, rect.top, rect.Width(), rect.Height()};
    world_map::PixelBuffer pixels;
    pixels.Resize(area.width, area.height);
    std::ranges::fill(pixels.pixels, world_map::Rgb(40, 120, 60));
    names.Blend(pixels, area, MapScale());
    // The inner lambda holds its own copy of the colour, as the parameter is gone by the time
    // count_if calls it.
    const auto near = [](world_map::Colour colour) {
        return [colour](world_map::Colour pixel) { return Near(pixel, colour); };
    };
    EXPECT_GT(std::ranges::count_if(pixels.pixels, near(world_map::Rgb(160, 0, 0))), 5);
    // Dark red replaces the black of the other names entirely; a black pixel here would mean that
    // the letters were drawn in both colours.
    EXPECT_EQ(std::ranges::count_if(pixels.pixels, near(world_map::Rgb(0, 0, 0))), 0);
}

}  // namespace
