// Text placed by the top of its cell, and skipped where it cannot be seen.
#include "platform/owl/paint_dc.h"

#include "platform/owl/backend/canvas.h"

bool TPaintDC::TextOut(int x, int y, std::string_view text) {
    // A long list asks once per line, most of them far outside: the cell height is taken again
    // only when another font is selected, and nothing more is done for text that cannot show.
    if (!MeasuredFont || *MeasuredFont != GetSelectedFont()) {
        MeasuredFont = GetSelectedFont();
        CellHeight = CurrentFont().Metrics().tmHeight;
    }
    if (y >= Visible.bottom || y + CellHeight <= Visible.top || x >= Visible.right)
        return true;
    GetCanvas()->DrawText(x, y, text, CurrentFont(), GetTextColor());
    return true;
}

bool TPaintDC::Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) {
    GetCanvas()->DrawPolygon(points, fill, edge);
    return true;
}
