// MapWindow's marks over the map: the party as a star, and the city names that fit at the
// scale without overlapping, the party's own city first and in its own colour.
#include "core/world_map/map_geometry.h"
#include "core/world_map/map_place.h"
#include "core/world_map/terrain_grid.h"
#include "platform/owl/color.h"
#include "platform/owl/screen_dc.h"
#include "ui/map_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kStarOuter = 9;
constexpr int kStarInner = 4;
constexpr int kNameGap = 5;  // between a city's mark and the top of its name
constexpr int kNamePadding = 2;
const TColor kStarFill{255, 215, 0};
const TColor kInk{0, 0, 0};
const TColor kHalo{255, 255, 255};
const TColor kPartyCityInk{160, 0, 0};

// Where a cell's mark lies at the scale, in the window's drawing.
TPoint MarkPoint(world_map::MapScale scale, const world_map::MapPlace& place) {
    const world_map::GridCell cell =
        world_map::CellOf(place, world_map::kGridWidth, world_map::kGridHeight);
    const world_map::PixelPoint centre = scale.Point(world_map::MarkerCentre(cell.x, cell.y));
    return {centre.x, centre.y};
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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

void MapWindow::PlaceCityNames() {
    PlacedNames.clear();
    NamesPlaced = true;
    TScreenDC measure;
    measure.SelectObject(*NameFont);
    const auto cities = std::min(Facts.cityNames.size(), Facts.places.size());
    std::vector<int> order;
    if (Facts.party && Facts.party->city && static_cast<std::size_t>(*Facts.party->city) < cities)
        order.push_back(*Facts.party->city);
    for (std::size_t slot = 0; slot < cities; ++slot)
        order.push_back(static_cast<int>(slot));
    for (const int slot : order) {
        const std::string& name = Facts.cityNames[static_cast<std::size_t>(slot)];
        if (name.empty())
            continue;
        const TPoint mark = MarkPoint(Scale, Facts.places[static_cast<std::size_t>(slot)]);
        const TSize size = measure.GetTextExtent(name);
        const TRect rect{mark.x - size.cx / 2, mark.y + kNameGap, mark.x - size.cx / 2 + size.cx,
                         mark.y + kNameGap + size.cy};
        const TRect room{rect.left - kNamePadding, rect.top - kNamePadding,
                         rect.right + kNamePadding, rect.bottom + kNamePadding};
        const bool free = std::ranges::none_of(
            PlacedNames, [&](const PlacedName& placed) { return Overlap(placed.rect, room); });
        if (free)
            PlacedNames.push_back({room, slot});
    }
    measure.RestoreFont();
}

// Dark letters on a light rim, readable on every kind of ground.
void MapWindow::PaintCityNames(TDC& dc, const TRect& area) {
    if (!NamesPlaced)
        PlaceCityNames();
    dc.SelectObject(*NameFont);
    const int partyCity = Facts.party && Facts.party->city ? *Facts.party->city : -1;
    for (const PlacedName& placed : PlacedNames) {
        if (!Overlap(placed.rect, area))
            continue;
        const std::string& name = Facts.cityNames[static_cast<std::size_t>(placed.slot)];
        const int x = placed.rect.left + kNamePadding;
        const int y = placed.rect.top + kNamePadding;
        dc.SetTextColor(kHalo);
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            dc.TextOut(x + dx, y + dy, name);
        dc.SetTextColor(placed.slot == partyCity ? kPartyCityInk : kInk);
        dc.TextOut(x, y, name);
    }
    dc.RestoreFont();
}
