// Quests' marks over the map: at their places, side by side where quests share a place, found
// again under the pointer, and in the shape and colour of their deadline as the list's margin
// has them, the shapes told apart without their colours.
#include "core/world_map/map_geometry.h"
#include "platform/owl/application.h"
#include "platform/owl/font.h"
#include "ui/map_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using world_map::Colour;
using world_map::MapPlace;
using world_map::MapScale;

const std::vector<MapPlace> kPlaces{{10, 10}, {20, 31}};
constexpr Colour kGround = world_map::Rgb(40, 120, 60);

QuestOnMap Quest(int number, int place, std::optional<int> daysLeft) {
    QuestOnMap quest;
    quest.number = number;
    quest.place = place;
    quest.daysLeft = daysLeft;
    return quest;
}

class MapMarksTest : public testing::Test {
protected:
    TApplication app;
    TFont font{"Arial", -11};
    MapMarks marks;

    // The marks blended over plain ground round a quest's mark.
    world_map::PixelBuffer Round(std::size_t quest, world_map::PixelRect& area) {
        const TRect rect = marks.MarkRect(quest, MapScale());
        area = {rect.left - 4, rect.top - 4, rect.Width() + 8, rect.Height() + 8};
        world_map::PixelBuffer pixels;
        pixels.Resize(area.width, area.height);
        std::ranges::fill(pixels.pixels, kGround);
        marks.Blend(pixels, area, MapScale());
        return pixels;
    }
};

bool Near(Colour pixel, Colour colour) {
    const auto close = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) < 24; };
    return close(world_map::Red(pixel), world_map::Red(colour)) &&
           close(world_map::Green(pixel), world_map::Green(colour)) &&
           close(world_map::Blue(pixel), world_map::Blue(colour));
}

TEST_F(MapMarksTest, MarksStandAtTheirPlacesSideBySideWhereTheyShareOne) {
    marks.SetQuests({Quest(1, 0, -3), Quest(2, 1, 10), Quest(3, 1, std::nullopt)}, kPlaces, font);
    const world_map::PixelPoint first = world_map::MarkerCentre(10, 10);
    const world_map::PixelPoint second = world_map::MarkerCentre(20, 31);
    EXPECT_EQ(marks.MarkPoint(0, MapScale()), (TPoint{first.x, first.y}));
    EXPECT_EQ(marks.MarkPoint(1, MapScale()), (TPoint{second.x, second.y}));
    const TRect beside = marks.MarkRect(2, MapScale());
    EXPECT_EQ(beside.left, marks.MarkRect(1, MapScale()).right) << "to the east of the first";
    EXPECT_EQ(beside.top, marks.MarkRect(1, MapScale()).top);

    EXPECT_EQ(marks.QuestAt(marks.MarkPoint(0, MapScale()), MapScale()), 0u);
    EXPECT_EQ(marks.QuestAt({beside.left + 1, beside.top + 1}, MapScale()), 2u);
    EXPECT_EQ(marks.QuestAt({first.x, first.y + 40}, MapScale()), std::nullopt);

    const MapScale reduced = MapScale::Reduced(4);
    const world_map::PixelPoint at = reduced.Point(first);
    EXPECT_EQ(marks.MarkPoint(0, reduced), (TPoint{at.x, at.y})) << "the same size at any scale";
    EXPECT_EQ(marks.MarkRect(0, reduced).Width(), marks.MarkRect(0, MapScale()).Width());
}

// Each kind in its colour at its mark's middle; a triangle leaves the square's upper corners
// to the ground, the square of a quest without a due date covers them.
TEST_F(MapMarksTest, ShapesAndColoursAreThoseOfTheDeadline) {
    marks.SetQuests({Quest(1, 0, -3), Quest(2, 0, 10), Quest(3, 0, 90), Quest(4, 0, std::nullopt)},
                    kPlaces, font);
    const Colour colours[] = {world_map::Rgb(213, 94, 0), world_map::Rgb(230, 159, 0),
                              world_map::Rgb(0, 158, 115), world_map::Rgb(190, 190, 190)};
    for (std::size_t quest = 0; quest < 4; ++quest) {
        world_map::PixelRect area;
        const world_map::PixelBuffer pixels = Round(quest, area);
        const TPoint middle = marks.MarkPoint(quest, MapScale());
        EXPECT_TRUE(Near(pixels.At(middle.x - area.left, middle.y - area.top), colours[quest]))
            << quest;
        const int covered = static_cast<int>(std::ranges::count_if(
            pixels.pixels, [&](Colour pixel) { return Near(pixel, colours[quest]); }));
        EXPECT_GT(covered, 8) << quest;
        const Colour corner = pixels.At(middle.x - 4 - area.left, middle.y - 4 - area.top);
        EXPECT_EQ(corner == kGround, quest != 3) << quest;
    }
}

}  // namespace
