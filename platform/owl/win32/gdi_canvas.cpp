// Drawing with GDI in the system's colours, as the classic controls are drawn.
#include "platform/owl/win32/gdi_canvas.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/win32/font_port.h"
#include "platform/owl/win32/image_port.h"
#include "platform/owl/win32/win32_text.h"

#include <vector>

namespace {

// Turns the framework's drawing calls into GDI calls on a device context that the canvas borrows
// and does not release. Small helpers translate colours, rectangles and enums first. Text and
// shape calls set the pen, brush, font, colours or modes they rely on, so they can follow one
// another in varied order, while the origin stays in the device context and shifts whatever is
// drawn after it.
COLORREF ColorOf(const TColor& color) {
    return RGB(color.Red, color.Green, color.Blue);
}

RECT RectOf(const TRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

UINT AlignOf(owl::TextAlign align) {
    switch (align) {
    case owl::TextAlign::Center:
        return DT_CENTER;
    case owl::TextAlign::Right:
        return DT_RIGHT;
    case owl::TextAlign::Left:
        break;
    }
    return DT_LEFT;
}

// Edges one pixel wide take the inner line of the classic two-line edges.
UINT EdgeOf(owl::EdgeStyle style, int lineWidth) {
    // A width of 1 or less gives a single line, the inner one when raised and the outer one when
    // recessed; 2 or more gives the full two-line edge.
    const bool thin = lineWidth < 2;
    switch (style) {
    case owl::EdgeStyle::Raised:
        return thin ? BDR_RAISEDINNER : EDGE_RAISED;
    case owl::EdgeStyle::Recessed:
        return thin ? BDR_SUNKENOUTER : EDGE_SUNKEN;
    case owl::EdgeStyle::Embossed:
        return EDGE_BUMP;
    case owl::EdgeStyle::Plain:
        break;
    }
    return 0;
}

}  // namespace

void GdiCanvas::SetOrigin(const TPoint& origin) {
    // The sign is turned so that the origin lands on the device's corner: with origin (30, 100), a
    // point drawn at (30, 100) appears at (0, 0). A second call replaces the first and does not
    // add to it.
    SetViewportOrgEx(Dc, -origin.x, -origin.y, nullptr);
}

void GdiCanvas::DrawTextAt(int x, int y, std::string_view text, const owl::FontPort& font,
                           const TColor& color) {
    const std::wstring wide = WideFromCp1252(text);
    const SelectedObject selected(Dc, FontHandleOf(font));
    // TextOutW reads x and y by the alignment held in the device context, so it is set to mean the
    // top left corner. DrawTextW needs these same values.
    SetTextAlign(Dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, ColorOf(color));
    TextOutW(Dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void GdiCanvas::DrawPolygon(std::span<const TPoint> points, const TColor& fill,
                            const TColor& edge) {
    std::vector<POINT> corners;
    for (const TPoint& point : points)
        corners.push_back({point.x, point.y});
    const HPEN pen = CreatePen(PS_SOLID, 1, ColorOf(edge));
    const HBRUSH brush = CreateSolidBrush(ColorOf(fill));
    {
        // The inner block ends both selections before the objects are deleted, because GDI does
        // not delete a pen or brush that is still selected.
        const SelectedObject selectedPen(Dc, pen);
        const SelectedObject selectedBrush(Dc, brush);
        Polygon(Dc, corners.data(), static_cast<int>(corners.size()));
    }
    DeleteObject(pen);
    DeleteObject(brush);
}

// Draws a single line, since DT_VCENTER works only with DT_SINGLELINE. DT_NOPREFIX keeps an
// ampersand as a character, and text too large for the rectangle is clipped.
void GdiCanvas::DrawTextInRect(const TRect& rect, std::string_view text, owl::TextCoding coding,
                               const owl::FontPort& font, owl::TextAlign align) {
    const std::wstring wide =
        coding == owl::TextCoding::Cp1252 ? WideFromCp1252(text) : crt::WideFromUtf8(text);
    RECT area = RectOf(rect);
    const SelectedObject selected(Dc, FontHandleOf(font));
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::DrawTextW(Dc, wide.c_str(), static_cast<int>(wide.size()), &area,
                AlignOf(align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void GdiCanvas::FillButtonFace(const TRect& rect) {
    const RECT area = RectOf(rect);
    // The system owns this brush, so it is not deleted here.
    FillRect(Dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

void GdiCanvas::DrawEdge(const TRect& rect, owl::EdgeStyle style, int lineWidth) {
    RECT area = RectOf(rect);
    // A plain edge ignores lineWidth: FrameRect draws a border one unit wide.
    if (style == owl::EdgeStyle::Plain) {
        FrameRect(Dc, &area, GetSysColorBrush(COLOR_WINDOWTEXT));
        return;
    }
    ::DrawEdge(Dc, &area, EdgeOf(style, lineWidth), BF_RECT);
}

void GdiCanvas::DrawImage(const owl::ImagePort& image, const TPoint& at, bool disabled) {
    // The cast is unchecked, so the image must be a GdiImage, as LoadModuleImage makes.
    const auto& picture = static_cast<const GdiImage&>(image);
    const TSize size = picture.Size();
    const HDC source = CreateCompatibleDC(Dc);
    {
        const SelectedObject selected(source, picture.Picture(disabled));
        // The constant 255 leaves transparency to each pixel's own alpha, and AC_SRC_ALPHA expects
        // colours already multiplied by it, as PictureOf writes them.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(Dc, at.x, at.y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, blend);
    }
    DeleteDC(source);
}

// A 32-bit BI_RGB DIB takes each 0xFFRRGGBB pixel as it is; rows from the top, as wide as the
// stride, of which the first Width columns are drawn.
void GdiCanvas::DrawPixels(const TPixels& pixels, const TPoint& at) {
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof info.bmiHeader, pixels.RowStep(), -pixels.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetDIBitsToDevice(Dc, at.x, at.y, static_cast<DWORD>(pixels.Width),
                      static_cast<DWORD>(pixels.Height), 0, 0, 0, static_cast<UINT>(pixels.Height),
                      pixels.Bits, &info, DIB_RGB_COLORS);
}
