// Drawing in the application palette's colours, as the classic controls are drawn.
#include "platform/owl/qt/qt_canvas.h"

#include "platform/owl/qt/font_port.h"
#include "platform/owl/qt/image_port.h"
#include "platform/owl/qt/text.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// Carries out the canvas's drawing calls on a QPainter, turning the module's points, rectangles,
// colours and encoded text into Qt's. Text at a point and polygons take the caller's colours,
// while text in a rectangle, button faces and edges take the application palette's, read afresh at
// each call. The painter is shared by all calls and keeps its state between them, so methods that
// change the clip, brush or render hints save it first and restore it after.
QColor QtColor(const TColor& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

}  // namespace

void QtCanvas::SetOrigin(const TPoint& origin) {
    // Each origin replaces the last instead of adding to it: 30 and then 50 shifts by -50, not by
    // -80.
    Painter.resetTransform();
    Painter.translate(-origin.x, -origin.y);
}

// Qt draws text from its baseline; the cell's top is an ascent above it.
void QtCanvas::DrawTextAt(int x, int y, std::string_view text, const owl::FontPort& font,
                          const TColor& color) {
    // Font and pen stay set in the painter afterwards, so no method may count on finding its own
    // from an earlier call.
    Painter.setFont(QtFontOf(font));
    Painter.setPen(QtColor(color));
    Painter.drawText(x, y + font.Metrics().tmAscent, FromCp1252(text));
}

void QtCanvas::DrawPolygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) {
    QPolygon polygon;
    for (const TPoint& point : points)
        polygon << QPoint(point.x, point.y);
    Painter.save();
    // Kept between save and restore, or later lines and edges would be smoothed as well.
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QtColor(edge), 1));
    Painter.setBrush(QtColor(fill));
    Painter.drawPolygon(polygon);
    Painter.restore();
}

void QtCanvas::DrawTextInRect(const TRect& rect, std::string_view text, owl::TextCoding coding,
                              const owl::FontPort& font, owl::TextAlign align) {
    const Qt::Alignment horizontal = align == owl::TextAlign::Left    ? Qt::AlignLeft
                                     : align == owl::TextAlign::Right ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
    const QRect area = QtRect(rect);
    Painter.save();
    // This replaces any clip set on the painter before; without the restore, later drawing would
    // be cut to this rectangle.
    Painter.setClipRect(area);
    Painter.setFont(QtFontOf(font));
    Painter.setPen(QApplication::palette().color(QPalette::WindowText));
    Painter.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter), FromText(text, coding));
    Painter.restore();
}

void QtCanvas::FillButtonFace(const TRect& rect) {
    Painter.fillRect(QtRect(rect), QApplication::palette().color(QPalette::Button));
}

void QtCanvas::DrawEdge(const TRect& rect, owl::EdgeStyle style, int lineWidth) {
    const QRect area = QtRect(rect);
    const QPalette palette = QApplication::palette();
    switch (style) {
    case owl::EdgeStyle::Plain:
        Painter.save();
        Painter.setPen(palette.color(QPalette::WindowText));
        Painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size:
        // 20 wide would cover 21 pixels, so 19 is passed.
        Painter.drawRect(area.adjusted(0, 0, -1, -1));
        Painter.restore();
        break;
    case owl::EdgeStyle::Raised:
        qDrawShadePanel(&Painter, area, palette, false, lineWidth);
        break;
    case owl::EdgeStyle::Recessed:
        qDrawShadePanel(&Painter, area, palette, true, lineWidth);
        break;
    case owl::EdgeStyle::Embossed:
        // Each of the two shades is lineWidth thick, with nothing between them, so this border
        // takes twice the room of a panel's.
        qDrawShadeRect(&Painter, area, palette, false, lineWidth, 0);
        break;
    }
}

void QtCanvas::DrawImage(const owl::ImagePort& image, const TPoint& at, bool disabled) {
    // The cast is unchecked: the image must be a QtImage. The ratio comes from the device being
    // painted, which may be an off-screen image and not the screen.
    QPixmap shown =
        static_cast<const QtImage&>(image).Picture(Painter.device()->devicePixelRatioF());
    if (disabled) {
        QStyleOption option;
        option.palette = QApplication::palette();
        // The style makes the disabled look from the picture already chosen for this device, so it
        // must come after the choice.
        shown = QApplication::style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    Painter.drawPixmap(at.x, at.y, shown);
}

// The pixels are read where they lie, not copied: the image lives only for this call.
void QtCanvas::DrawPixels(const TPixels& pixels, const TPoint& at) {
    // The row step counts pixels, and each takes 4 bytes: a step of 100 is 400 bytes. It is
    // widened before the multiplication, so the product is not computed in int.
    const QImage image(reinterpret_cast<const uchar*>(pixels.Bits), pixels.Width, pixels.Height,
                       static_cast<qsizetype>(pixels.RowStep()) * 4, QImage::Format_RGB32);
    Painter.drawImage(at.x, at.y, image);
}
