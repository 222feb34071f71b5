// The backend's drawing surface over a device context, as a paint or a bar gives it.
#pragma once

#include "platform/owl/backend/canvas.h"

#include "platform/owl/win32/windows_api.h"

class GdiCanvas : public owl::Canvas {
public:
    explicit GdiCanvas(HDC dc) : Dc(dc) {}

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
    HDC Dc;
};

// Paints a window's invalid part through the function, between BeginPaint and EndPaint.
template <class Paint> void PaintWindow(HWND hwnd, Paint&& paint) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    if (dc) {
        GdiCanvas canvas(dc);
        paint(canvas, TRect{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom});
    }
    EndPaint(hwnd, &ps);
}
