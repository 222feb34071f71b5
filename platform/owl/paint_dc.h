// The device context that Paint receives: draws on the surface being painted.
#pragma once

#include "platform/owl/dc.h"
#include "platform/owl/rect.h"

class TPaintDC : public TDC {
public:
    // `visible`: the part of the drawing being painted, in the surface's drawing coordinates.
    TPaintDC(owl::Canvas& canvas, const TRect& visible) : TDC(&canvas), Visible(visible) {}

    bool Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) override;
    bool DrawPixels(const TPixels& pixels, const TPoint& at) override;

protected:
    // Text that falls wholly outside the visible part is not drawn at all: it would be
    // clipped away anyway.
    bool DrawTextOut(int x, int y, std::string_view text) override;

private:
    TRect Visible;
};
