// Text drawn from the top of its cell, as TextOut places it, though Qt draws from the baseline.
#include "platform/owl/qt/paint_dc.h"

#include "platform/owl/qt/text.h"

#include <QFontMetrics>
#include <QPainter>

bool TPaintDC::TextOut(int x, int y, std::string_view text) {
    const QFont font = CurrentQtFont();
    const QFontMetrics metrics(font);
    const int cellHeight = metrics.ascent() + metrics.descent();
    if (y >= Visible.top() + Visible.height() || y + cellHeight <= Visible.top() ||
        x >= Visible.left() + Visible.width())
        return true;
    Painter.setFont(font);
    Painter.drawText(x, y + metrics.ascent(), FromCp1252(text));
    return true;
}
