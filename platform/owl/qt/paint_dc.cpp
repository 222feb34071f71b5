// Text drawn from the top of its cell, as TextOut places it, though Qt draws from the baseline.
#include "platform/owl/qt/paint_dc.h"

#include "platform/owl/qt/text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

// Draws text and polygons through a QPainter for a device context. TextOut measures the current
// font to skip text outside the visible part and to move from the cell's top to the baseline;
// Polygon fills and outlines a closed shape. Both report success even when nothing shows.
QColor QtColor(const TColor& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

}  // namespace

bool TPaintDC::TextOut(int x, int y, std::string_view text) {
    const QFont font = CurrentQtFont();
    const QFontMetrics metrics(font);
    const int cellHeight = metrics.ascent() + metrics.descent();
    // With a visible top of 0 and a cell 15 high, text at y -15 is skipped and at -14 drawn.
    if (y >= Visible.top() + Visible.height() || y + cellHeight <= Visible.top() ||
        x >= Visible.left() + Visible.width())
        return true;
    Painter.setFont(font);
    Painter.setPen(QtColor(GetTextColor()));
    Painter.drawText(x, y + metrics.ascent(), FromCp1252(text));
    return true;
}

bool TPaintDC::Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) {
    QPolygon polygon;
    for (const TPoint& point : points)
        polygon << QPoint(point.x, point.y);
    // Keeps the antialiasing, pen and brush from carrying over into later drawing.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QtColor(edge), 1));
    Painter.setBrush(QtColor(fill));
    Painter.drawPolygon(polygon);
    Painter.restore();
    return true;
}
