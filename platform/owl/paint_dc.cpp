// Text placed by the top of its cell, shapes and pixels, on the surface being painted.
#include "platform/owl/paint_dc.h"

#include "platform/owl/backend/canvas.h"

bool TPaintDC::TextOut(int x, int y, std::string_view text) {
    GetCanvas()->DrawTextAt(x, y, text, CurrentFont(), GetTextColor());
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
