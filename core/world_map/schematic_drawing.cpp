// City dots drawn at the scale asked for, so they stay round and visible on a reduced map.
#include "core/world_map/schematic_drawing.h"

#include "core/world_map/terrain_grid.h"

#include <algorithm>

namespace world_map {
namespace {

// Fills the pixels whose centres lie within `radius` of `centre`, a point between pixels.
void DrawDot(PixelPoint centre, int radius, PixelBuffer& out) {
    const int top = std::max(0, centre.y - radius);
    const int bottom = std::min(out.height, centre.y + radius);
    const int left = std::max(0, centre.x - radius);
    const int right = std::min(out.width, centre.x + radius);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const int dx = 2 * x + 1 - 2 * centre.x;
            const int dy = 2 * y + 1 - 2 * centre.y;
            if (dx * dx + dy * dy <= 4 * radius * radius)
                out.Row(y)[x] = kSchematicCity;
        }
}

}  // namespace

SchematicDrawing::SchematicDrawing(std::span<const MapPlace> places) {
    for (const MapPlace& city : places.first(std::min(places.size(), kCitySlots))) {
        const GridCell cell = CellOf(city, kGridWidth, kGridHeight);
        cities_.push_back(MarkerCentre(cell.x, cell.y));
    }
}

PixelSize SchematicDrawing::Size() const {
    return MapPixelSize(kGridWidth, kGridHeight);
}

void SchematicDrawing::Render(MapScale scale, PixelRect area, PixelBuffer& out) const {
    out.Resize(std::max(0, area.width), std::max(0, area.height));
    std::fill(out.pixels.begin(), out.pixels.end(), kSchematicGround);
    const int radius = std::max(kLeastCityDotRadius,
                                (kCityDotRadius * scale.Up() + scale.Down() / 2) / scale.Down());
    for (const PixelPoint city : cities_) {
        const PixelPoint at = scale.Point(city);
        DrawDot({at.x - area.left, at.y - area.top}, radius, out);
    }
}

}  // namespace world_map
