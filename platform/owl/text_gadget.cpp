// TTextGadget: measured in its font's average character, drawn clipped to its field.
#include "platform/owl/text_gadget.h"

#include "platform/owl/font.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/qt/text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {
QFont FontOf(const TFont* own, const TGadgetWindow* window) {
    if (own)
        return own->QtFont();
    return window ? window->GetFont().QtFont() : QApplication::font();
}
}  // namespace

TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, unsigned numChars,
                         const char* text, TFont* font)
    : TGadget(id, borderStyle), Align(align), NumChars(numChars), Text(text ? text : ""),
      Font(font) {}

void TTextGadget::SetText(const char* text) {
    const std::string next = text ? text : "";
    if (next == Text)
        return;
    Text = next;
    Invalidate();
}

TSize TTextGadget::GetDesiredSize() const {
    const QFontMetrics metrics(FontOf(Font, GetGadgetWindow()));
    const int edge = 2 * (BorderWidth() + kTextMargin);
    return {static_cast<int>(NumChars) * metrics.averageCharWidth() + edge,
            metrics.height() + edge};
}

void TTextGadget::Paint(QPainter& painter) const {
    PaintBorder(painter);
    const TRect inner = InnerRect();
    const QRect area(inner.left + kTextMargin, inner.top, inner.Width() - 2 * kTextMargin,
                     inner.Height());
    const Qt::Alignment horizontal = Align == Left    ? Qt::AlignLeft
                                     : Align == Right ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
    painter.save();
    painter.setClipRect(area);
    painter.setFont(FontOf(Font, GetGadgetWindow()));
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter), FromCp1252(Text));
    painter.restore();
}
