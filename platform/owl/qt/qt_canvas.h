// The backend's drawing surface over a QPainter.
#pragma once

#include "platform/owl/backend/canvas.h"

#include <QRect>

// Puts the backend's canvas on a QPainter that the caller owns. The canvas holds only a reference,
// so the painter must outlive it and be active while anything is drawn. The origin is kept in the
// painter itself and applies to all drawing that follows until it is set again.
class QPainter;

class QtCanvas : public owl::Canvas {
public:
    explicit QtCanvas(QPainter& painter) : Painter(painter) {}

    void SetOrigin(const TPoint& origin) override;
    void DrawTextAt(int x, int y, std::string_view text, const owl::FontPort& font,
                    const TColor& color) override;
    void DrawPolygon(std::span<const TPoint> points, const TColor& fill,
                     const TColor& edge) override;
    void DrawTextInRect(const TRect& rect, std::string_view text, owl::TextCoding coding,
                        const owl::FontPort& font, owl::TextAlign align) override;
    void FillButtonFace(const TRect& rect) override;
    void DrawEdge(const TRect& rect, owl::EdgeStyle style, int lineWidth) override;
    void DrawImage(const owl::ImagePort& image, const TPoint& at, bool disabled) override;
    void DrawPixels(const TPixels& pixels, const TPoint& at) override;

private:
    QPainter& Painter;
};

// QRect takes a size here, not a second corner: left 10 and right 30 give a width of 20, and the
// result's own right() is 29.
inline QRect QtRect(const TRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
