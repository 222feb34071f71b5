// Text placed by the top of its cell, and skipped where it cannot be seen.
#include "platform/owl/paint_dc.h"

#include "platform/owl/backend/canvas.h"

bool TPaintDC::TextOut(int x, int y, std::string_view text) {
    const owl::FontPort& font = CurrentFont();
    const int cellHeight = font.Metrics().tmHeight;
    if (y >= Visible.bottom || y + cellHeight <= Visible.top || x >= Visible.right)
        return true;
    GetCanvas()->DrawText(x, y, text, font, GetTextColor());
    return true;
}

bool TPaintDC::Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) {
    GetCanvas()->DrawPolygon(points, fill, edge);
    return true;
}
