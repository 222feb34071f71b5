// The device context that Paint receives: draws on the surface being painted, which the
// window system clips to the part being painted.
#pragma once

#include "platform/owl/dc.h"

class TPaintDC : public TDC {
public:
    explicit TPaintDC(owl::Canvas& canvas) : TDC(&canvas) {}

    bool TextOut(int x, int y, std::string_view text) override;
    bool Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) override;
    bool DrawPixels(const TPixels& pixels, const TPoint& at) override;
};
