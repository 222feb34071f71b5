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
