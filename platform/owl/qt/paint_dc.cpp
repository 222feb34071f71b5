// Text drawn from the top of its cell, as TextOut places it, though Qt draws from the baseline.
#include "platform/owl/qt/paint_dc.h"

#include "platform/owl/qt/text.h"

#include <QFontMetrics>
#include <QPainter>

bool TPaintDC::TextOut(int x, int y, std::string_view text) {
    const QFont font = CurrentQtFont();
    Painter.setFont(font);
    Painter.drawText(x, y + QFontMetrics(font).ascent(), FromCp1252(text));
    return true;
}
