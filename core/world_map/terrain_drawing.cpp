// Cells copied run by run: only the cells that meet the area are visited, so the cost follows
// the area, not the map.
#include "core/world_map/terrain_drawing.h"

#include "core/world_map/map_scaling.h"

#include <algorithm>

namespace world_map {
namespace {

// Copies what falls inside `area` of one cell's picture; `at` is the cell's top left corner on the
// map, and `out` points at the area's own top left pixel. Rows and runs are clipped here, so a
// cell may hang over any edge.
void DrawCell(const CellPictures& pictures, int picture, PixelPoint at, PixelRect area, Colour* out,
              std::ptrdiff_t stride) {
    const int firstRow = std::max(0, area.top - at.y);
    const int endRow = std::min(kCellHeight, area.Bottom() - at.y);
    const int left = at.x - area.left;
    for (int row = firstRow; row < endRow; ++row) {
        Colour* line = out + (at.y - area.top + row) * stride;
        const Colour* colours = pictures.Row(picture, row);
        for (const CellPictures::Run run : pictures.Runs(picture, row)) {
            // Both ends count from the area's left edge, and taking `left` off again gives the
            // cell's column. With `left` at -3, a run of 4 from column 2 becomes 0 to 3 and copies
            // columns 3 to 5.
            const int start = std::max(0, left + run.start);
            const int end = std::min(area.width, left + run.start + run.length);
            if (start < end)
                std::copy(colours + (start - left), colours + (end - left), line + start);
        }
    }
}

}  // namespace

void DrawTerrain(const CellPictures& pictures, const CellChoice& choice, Colour ground,
                 PixelRect area, Colour* out, std::ptrdiff_t stride) {
    for (int y = 0; y < area.height; ++y)
        std::fill_n(out + y * stride, area.width, ground);
    // The rows whose cells reach into the area, and in each the columns.
    const int firstRow = std::max(0, FloorDiv(area.top - kCellHeight, kRowStep) + 1);
    const int endRow = std::min(choice.Height(), FloorDiv(area.Bottom() - 1, kRowStep) + 1);
    // Where pictures overlap, the cell drawn later stays on top, so the order of these loops
    // decides what shows.
    for (int y = firstRow; y < endRow; ++y) {
        const int shift = IsOddRow(y) ? kOddRowShift : 0;
        // The first cell whose right edge lies beyond the area's left. With no shift and
        // `area.left` equal to kCellWidth this gives 1, as cell 0 ends just where the area begins.
        const int first = std::max(0, FloorDiv(area.left - shift - kCellWidth, kCellWidth) + 1);
        const int end =
            std::min(choice.Width(), FloorDiv(area.Right() - 1 - shift, kCellWidth) + 1);
        for (int x = first; x < end; ++x) {
            const std::uint16_t picture = choice.At(x, y);
            if (picture != CellChoice::kNoPicture)
                DrawCell(pictures, picture, CellOrigin(x, y), area, out, stride);
        }
    }
}

void TerrainDrawing::Render(MapScale scale, PixelRect area, PixelBuffer& out) const {
    RenderScaled(
        [this](PixelRect part, Colour* pixels, std::ptrdiff_t stride) {
            DrawTerrain(*pictures_, choice_, ground_, part, pixels, stride);
        },
        scale, area, out);
}

}  // namespace world_map
