// Scaling in strips: a reduced map is drawn a band of rows at a time, so a whole map at a small
// scale needs only a band's room beside the result.
#include "core/world_map/map_scaling.h"

#include <algorithm>
#include <vector>

namespace world_map {
namespace {

// Map pixels drawn at once for a reduced band.
constexpr std::size_t kBandPixels = std::size_t{1} << 22;

void Enlarge(const UnscaledDraw& draw, int factor, PixelRect area, PixelBuffer& out) {
    // The source covers each map pixel the area touches, even in part. With factor 4, left 5 and
    // width 6, output columns 5 to 10 come from map columns 1 and 2. Rounding down keeps output
    // column -1 on map column -1, not 0.
    const int left = FloorDiv(area.left, factor);
    const int top = FloorDiv(area.top, factor);
    const PixelRect source{left, top, FloorDiv(area.Right() - 1, factor) - left + 1,
                           FloorDiv(area.Bottom() - 1, factor) - top + 1};
    std::vector<Colour> pixels(static_cast<std::size_t>(source.width) * source.height);
    draw(source, pixels.data(), source.width);
    for (int y = 0; y < area.height; ++y) {
        Colour* row = out.Row(y);
        const int sourceRow = FloorDiv(area.top + y, factor) - top;
        // Output rows from the same map row are equal, so the one above is copied. Row 0 has none
        // above it and is always built.
        if (y > 0 && sourceRow == FloorDiv(area.top + y - 1, factor) - top) {
            std::copy_n(out.Row(y - 1), area.width, row);
            continue;
        }
        const Colour* from = pixels.data() + static_cast<std::ptrdiff_t>(sourceRow) * source.width;
        for (int x = 0; x < area.width; ++x)
            row[x] = from[FloorDiv(area.left + x, factor) - left];
    }
}

void Reduce(const UnscaledDraw& draw, int factor, PixelRect area, PixelBuffer& out) {
    // The area counts output pixels, so its width grows by the factor. At width 1000 and factor 4,
    // a band is 4194304 / (4000 * 4) = 262 output rows. The minimum of 1 keeps the loop over bands
    // advancing when a single row exceeds the budget.
    const int sourceWidth = area.width * factor;
    // Output rows a band: each takes `factor` rows of the map's pixels.
    const int band = static_cast<int>(
        std::max<std::size_t>(1, kBandPixels / (static_cast<std::size_t>(sourceWidth) * factor)));
    std::vector<Colour> pixels(static_cast<std::size_t>(sourceWidth) * factor *
                               std::min(band, area.height));
    // Three running sums for each output pixel. The largest, at factor 64, is 64 * 64 * 255 =
    // 1044480, well within an unsigned.
    std::vector<unsigned> sums(static_cast<std::size_t>(area.width) * 3);
    const unsigned count = static_cast<unsigned>(factor * factor);
    for (int first = 0; first < area.height; first += band) {
        const int rows = std::min(band, area.height - first);
        draw({area.left * factor, (area.top + first) * factor, sourceWidth, rows * factor},
             pixels.data(), sourceWidth);
        for (int y = 0; y < rows; ++y) {
            std::fill(sums.begin(), sums.end(), 0u);
            for (int line = 0; line < factor; ++line) {
                const Colour* from =
                    pixels.data() + static_cast<std::ptrdiff_t>(y * factor + line) * sourceWidth;
                for (int x = 0; x < sourceWidth; ++x) {
                    unsigned* sum = &sums[static_cast<std::size_t>(x / factor) * 3];
                    sum[0] += Red(from[x]);
                    sum[1] += Green(from[x]);
                    sum[2] += Blue(from[x]);
                }
            }
            Colour* row = out.Row(first + y);
            for (int x = 0; x < area.width; ++x) {
                const unsigned* sum = &sums[static_cast<std::size_t>(x) * 3];
                // Adding half the count rounds to the nearest value: at factor 2, a sum of 10
                // gives (10 + 2) / 4 = 3.
                row[x] = Rgb((sum[0] + count / 2) / count, (sum[1] + count / 2) / count,
                             (sum[2] + count / 2) / count);
            }
        }
    }
}

}  // namespace

void RenderScaled(const UnscaledDraw& draw, MapScale scale, PixelRect area, PixelBuffer& out) {
    // An empty area must stop here, since Reduce divides by the source width.
    if (area.width <= 0 || area.height <= 0) {
        out.Resize(0, 0);
        return;
    }
    out.Resize(area.width, area.height);
    // A MapScale has at least one of its two factors at 1, so the order of these tests doesn't
    // matter. At 1:1 the map is drawn straight into the output.
    if (scale.Down() > 1)
        Reduce(draw, scale.Down(), area, out);
    else if (scale.Up() > 1)
        Enlarge(draw, scale.Up(), area, out);
    else
        draw(area, out.pixels.data(), area.width);
}

}  // namespace world_map
