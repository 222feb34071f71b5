// Text placed by the top of its cell, and passed over where it cannot be seen.
#include "platform/owl/paint_dc.h"

#include "platform/owl/backend/canvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

// Reached by the first text after a font is selected and by text that may show: the bounds
// that let TextOut pass over the rest are set here, from the selected font's cell height.
bool TPaintDC::DrawTextOut(int x, int y, std::string_view text) {
    const owl::FontPort& font = CurrentFont();
    const std::int64_t cellHeight = font.Metrics().tmHeight;
    const int firstTop = Saturated(std::int64_t{Visible.top} - cellHeight + 1);
    const int lastTop = Saturated(std::int64_t{Visible.bottom} - 1);
    const int lastLeft = Saturated(std::int64_t{Visible.right} - 1);
    ShowTextOnlyAt(firstTop, lastTop, lastLeft);
    if (y < firstTop || y > lastTop || x > lastLeft)
        return true;
    GetCanvas()->DrawTextAt(x, y, text, font, GetTextColor());
    return true;
}

bool TPaintDC::Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) {
    GetCanvas()->DrawPolygon(points, fill, edge);
    return true;
}

bool TPaintDC::DrawPixels(const TPixels& pixels, const TPoint& at) {
    if (pixels.Width > 0 && pixels.Height > 0)
        GetCanvas()->DrawPixels(pixels, at);
    return true;
}
