// The device context that Paint receives: draws on the window through a QPainter.
#pragma once

#include "platform/owl/dc.h"

#include <QRect>

class QPainter;

class TPaintDC : public TDC {
public:
    // `visible`: the part of the drawing surface being painted, in the painter's coordinates.
    TPaintDC(QPainter& painter, const QRect& visible) : Painter(painter), Visible(visible) {}

    // Text that falls wholly outside the visible part is not drawn at all: it would be
    // clipped away anyway, and a long quest list is drawn whole on every paint.
    bool TextOut(int x, int y, std::string_view text) override;
    bool Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) override;

private:
    QPainter& Painter;
    QRect Visible;
};
