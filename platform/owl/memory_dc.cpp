// Drawing into the backend's pixel surface.
#include "platform/owl/memory_dc.h"

#include "platform/owl/backend/canvas.h"

#include <algorithm>

// Drawing goes through the canvas of a pixel surface the object owns, and GetPixels reads that
// same surface back. The surface sits in the first base, so it exists before TDC takes its canvas.
// A size of 0 by 5 becomes 1 by 5.
TMemoryDC::TMemoryDC(int width, int height)
    : SurfaceOwner{owl::MakePixelSurface(std::max(width, 1), std::max(height, 1))},
      TDC(&Owned->Surface()) {}

TMemoryDC::~TMemoryDC() = default;

bool TMemoryDC::TextOut(int x, int y, std::string_view text) {
    GetCanvas()->DrawTextAt(x, y, text, CurrentFont(), GetTextColor());
    return true;
}

bool TMemoryDC::Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) {
    GetCanvas()->DrawPolygon(points, fill, edge);
    return true;
}

bool TMemoryDC::DrawPixels(const TPixels& pixels, const TPoint& at) {
    if (pixels.Width > 0 && pixels.Height > 0)
        GetCanvas()->DrawPixels(pixels, at);
    return true;
}

TPixels TMemoryDC::GetPixels() const {
    return Owned->Pixels();
}
