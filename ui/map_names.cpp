// Each label is drawn once, in two colours that keep its rim and its letters apart: the rim in
// red, the letters in green over it, on black. What a pixel shows of the map then is what the
// two leave of it.
#include "ui/map_names.h"

#include "core/world_map/colour.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/terrain_grid.h"
#include "platform/owl/color.h"
#include "platform/owl/memory_dc.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Lays city names over a map picture. SetNames turns names into masks of rim and letters,
// SetPlaces takes the cities, and both empty the cache of placements, since the size of a label
// and the place of its city decide which names fit. Blend asks PlacedAt for the placements of its
// scale, which runs Place on the first request only, and then mixes the masks into the pixels.
// Labels and Places share one index, the city slot.
constexpr int kNameGap = 5;  // between a city's mark and the top of its name
constexpr int kRim = 1;
constexpr int kRoom = 2;  // kept free around a label
const TColor kRimPen{255, 0, 0};
const TColor kLetterPen{0, 255, 0};
constexpr world_map::Colour kRimColour = world_map::Rgb(255, 255, 255);
constexpr world_map::Colour kInk = world_map::Rgb(0, 0, 0);
constexpr world_map::Colour kFirstInk = world_map::Rgb(160, 0, 0);

bool Overlap(const TRect& a, const TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The map under the rim and the letters: what each leaves of it, with their colours.
world_map::Colour Blended(world_map::Colour map, unsigned rim, unsigned letters,
                          world_map::Colour ink) {
    // The clamp keeps the unsigned subtraction from wrapping if the two sum past 255. With rim 100
    // and letters 100 the map keeps 55 parts: a map channel of 200 under black letters gives (200
    // * 55 + 255 * 100 + 127) / 255 = 143, the 127 rounding to the nearest.
    const unsigned under = 255 - std::min(255u, rim + letters);
    const auto channel = [&](unsigned (*of)(world_map::Colour)) {
        return (of(map) * under + of(kRimColour) * rim + of(ink) * letters + 127) / 255;
    };
    return world_map::Rgb(channel(world_map::Red), channel(world_map::Green),
                          channel(world_map::Blue));
}

}  // namespace

MapNames::Label MapNames::Drawn(const std::string& name, const TFont& font) {
    Label label;
    // The label keeps width 0, which Place takes as nothing to put on the map.
    if (name.empty())
        return label;
    TSize size;
    {
        TMemoryDC measure(1, 1);
        measure.SelectObject(font);
        size = measure.GetTextExtent(name);
        measure.RestoreFont();
    }
    // The rim reaches one pixel past the text on every side: a text of 40 x 14 makes a label of 42
    // x 16.
    label.width = size.cx + 2 * kRim;
    label.height = size.cy + 2 * kRim;
    TMemoryDC dc(label.width, label.height);
    dc.SelectObject(font);
    dc.SetTextColor(kRimPen);
    // The text one pixel left, right, above and below (1, 1), where the letters go. The letters
    // must come last, as they replace the red they cover.
    for (const auto& [dx, dy] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}})
        dc.TextOut(dx * kRim, dy * kRim, name);
    dc.SetTextColor(kLetterPen);
    dc.TextOut(kRim, kRim, name);
    dc.RestoreFont();
    const TPixels pixels = dc.GetPixels();
    const auto count = static_cast<std::size_t>(label.width) * label.height;
    label.rim.resize(count);
    label.letters.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        label.rim[i] = static_cast<std::uint8_t>(world_map::Red(pixels.Bits[i]));
        label.letters[i] = static_cast<std::uint8_t>(world_map::Green(pixels.Bits[i]));
    }
    return label;
}

void MapNames::SetNames(std::vector<std::string> names, const TFont& font) {
    Labels.clear();
    // An empty name gets an entry too, so that the index stays the slot.
    for (const std::string& name : names)
        Labels.push_back(Drawn(name, font));
    PlacedByScale.clear();
}

void MapNames::SetPlaces(std::span<const world_map::MapPlace> places, std::optional<int> first) {
    Places.assign(places.begin(), places.end());
    First = first;
    PlacedByScale.clear();
}

// Fills the cache although it is const. The reference holds until SetNames or SetPlaces clears the
// cache; placing another scale leaves it valid, as std::map does not move its entries.
const std::vector<MapNames::Placed>& MapNames::PlacedAt(world_map::MapScale scale) const {
    const std::pair key{scale.Up(), scale.Down()};
    auto found = PlacedByScale.find(key);
    if (found == PlacedByScale.end())
        found = PlacedByScale.emplace(key, Place(scale)).first;
    return found->second;
}

std::vector<MapNames::Placed> MapNames::Place(world_map::MapScale scale) const {
    std::vector<Placed> placedNames;
    // A slot needs both a name and a place, so the shorter list sets the end.
    const int cities = static_cast<int>(std::min(Labels.size(), Places.size()));
    std::vector<int> order;
    if (First && *First >= 0 && *First < cities)
        order.push_back(*First);
    for (int slot = 0; slot < cities; ++slot)
        order.push_back(slot);
    for (const int slot : order) {
        const Label& label = Labels[static_cast<std::size_t>(slot)];
        if (label.width == 0)
            continue;
        const world_map::GridCell cell = world_map::CellOf(
            Places[static_cast<std::size_t>(slot)], world_map::kGridWidth, world_map::kGridHeight);
        const world_map::PixelPoint mark = scale.Point(world_map::MarkerCentre(cell.x, cell.y));
        const int left = mark.x - label.width / 2;
        // The rectangle starts with the rim: a mark at y 100 puts its top at 104 and the text at
        // 105.
        const int top = mark.y + kNameGap - kRim;
        const TRect rect{left, top, left + label.width, top + label.height};
        const TRect room{rect.left - kRoom, rect.top - kRoom, rect.right + kRoom,
                         rect.bottom + kRoom};
        // Widening the new label alone keeps the gap: beside one that ends at 100, a label from
        // 102 fits and one from 101 does not.
        const bool free = std::ranges::none_of(
            placedNames, [&](const Placed& placed) { return Overlap(placed.rect, room); });
        if (free)  // the party's city, placed first, meets itself the second time
            placedNames.push_back({rect, slot});
    }
    return placedNames;
}

void MapNames::Blend(world_map::PixelBuffer& pixels, world_map::PixelRect area,
                     world_map::MapScale scale) const {
    const TRect shown{area.left, area.top, area.Right(), area.Bottom()};
    for (const Placed& placed : PlacedAt(scale)) {
        if (!Overlap(placed.rect, shown))
            continue;
        const Label& label = Labels[static_cast<std::size_t>(placed.slot)];
        // Without a party's city First is empty and equals no slot, so all names get the common
        // ink.
        const world_map::Colour ink = placed.slot == First ? kFirstInk : kInk;
        const int top = std::max(placed.rect.top, shown.top);
        const int bottom = std::min(placed.rect.bottom, shown.bottom);
        const int left = std::max(placed.rect.left, shown.left);
        const int right = std::min(placed.rect.right, shown.right);
        for (int y = top; y < bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y - placed.rect.top) * label.width;
            // Moved back by area.left so that the map's own x is the index: in an area from 256, x
            // 260 is the row's pixel 4.
            world_map::Colour* out = pixels.Row(y - area.top) - area.left;
            for (int x = left; x < right; ++x) {
                const std::size_t at = row + static_cast<std::size_t>(x - placed.rect.left);
                if (label.rim[at] | label.letters[at])
                    out[x] = Blended(out[x], label.rim[at], label.letters[at], ink);
            }
        }
    }
}
