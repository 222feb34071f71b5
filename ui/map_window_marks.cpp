// MapWindow's marks over the map: the party as a star.
#include "core/world_map/map_geometry.h"
#include "core/world_map/map_place.h"
#include "core/world_map/terrain_grid.h"
#include "platform/owl/color.h"
#include "platform/owl/dc.h"
#include "ui/map_window.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kStarOuter = 9;
constexpr int kStarInner = 4;
const TColor kStarFill{255, 215, 0};
const TColor kInk{0, 0, 0};

// Where a cell's mark lies at the scale, in the window's drawing.
TPoint MarkPoint(world_map::MapScale scale, const world_map::MapPlace& place) {
    const world_map::GridCell cell =
        world_map::CellOf(place, world_map::kGridWidth, world_map::kGridHeight);
    const world_map::PixelPoint centre = scale.Point(world_map::MarkerCentre(cell.x, cell.y));
    return {centre.x, centre.y};
}

}  // namespace

void MapWindow::PaintParty(TDC& dc) {
    if (!Facts.party)
        return;
    const world_map::MapPlace place{static_cast<std::int16_t>(Facts.party->cell.x),
                                    static_cast<std::int16_t>(Facts.party->cell.y)};
    const TPoint centre = MarkPoint(Scale, place);
    std::array<TPoint, 10> star;
    for (std::size_t i = 0; i < star.size(); ++i) {
        const double angle = std::numbers::pi * (static_cast<double>(i) / 5.0 - 0.5);
        const int radius = i % 2 == 0 ? kStarOuter : kStarInner;
        star[i] = {centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                   centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
    }
    dc.Polygon(star, kStarFill, kInk);
}

namespace {

const TColor kLine{40, 40, 40};
const TColor kCityFill{255, 255, 255};
const TColor kHomeFill{0, 114, 178};  // blue, apart from the deadline colours
constexpr int kCityRadius = 5;
constexpr int kHomeHalf = 6;
constexpr int kRing = 2;  // the selection's frame round the mark

// A line a pixel and a half wide, as a thin polygon: the framework draws polygons.
void Line(TDC& dc, const TPoint& from, const TPoint& to, const TColor& colour) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length < 1)
        return;
    const int nx = static_cast<int>(std::lround(-dy / length * 0.75));
    const int ny = static_cast<int>(std::lround(dx / length * 0.75));
    const std::array<TPoint, 4> band{TPoint{from.x + nx, from.y + ny}, TPoint{to.x + nx, to.y + ny},
                                     TPoint{to.x - nx, to.y - ny},
                                     TPoint{from.x - nx, from.y - ny}};
    dc.Polygon(band, colour, colour);
}

std::array<TPoint, 8> Octagon(const TPoint& centre, int radius) {
    std::array<TPoint, 8> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double angle = std::numbers::pi * (static_cast<double>(i) / 4.0 + 0.125);
        points[i] = {centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                     centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
    }
    return points;
}

// A frame of four bands round the rectangle.
void Frame(TDC& dc, const TRect& r, int width, const TColor& colour) {
    const auto band = [&](int left, int top, int right, int bottom) {
        const std::array<TPoint, 4> box{TPoint{left, top}, TPoint{right, top},
                                        TPoint{right, bottom}, TPoint{left, bottom}};
        dc.Polygon(box, colour, colour);
    };
    band(r.left - width, r.top - width, r.right + width, r.top);
    band(r.left - width, r.bottom, r.right + width, r.bottom + width);
    band(r.left - width, r.top, r.left, r.bottom);
    band(r.right, r.top, r.right + width, r.bottom);
}

}  // namespace

// The selected quest: thin lines from its place to the two cities its line names, those
// cities as white rings, where the quest ends as a blue square, and its mark framed in the
// system's highlight colour.
void MapWindow::PaintSelected(TDC& dc) {
    if (!Selected)
        return;
    const QuestOnMap& quest = Facts.quests[*Selected];
    const auto at = [this](int slot) {
        const world_map::PixelPoint centre = Scale.Point(CentreOfSlot(Facts.places, slot));
        return TPoint{centre.x, centre.y};
    };
    const TPoint place = at(quest.place);
    if (quest.cities) {
        for (const int city : *quest.cities)
            Line(dc, place, at(city), kLine);
        for (const int city : *quest.cities)
            dc.Polygon(Octagon(at(city), kCityRadius), kCityFill, kLine);
    }
    if (quest.home) {
        const TPoint home = at(*quest.home);
        const std::array<TPoint, 4> square{TPoint{home.x - kHomeHalf, home.y - kHomeHalf},
                                           TPoint{home.x + kHomeHalf, home.y - kHomeHalf},
                                           TPoint{home.x + kHomeHalf, home.y + kHomeHalf},
                                           TPoint{home.x - kHomeHalf, home.y + kHomeHalf}};
        dc.Polygon(square, kHomeFill, kLine);
    }
    Frame(dc, Marks.MarkRect(*Selected, Scale), kRing, owl::GetSysColor(owl::ColorHighlight));
}
