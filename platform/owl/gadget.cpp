// TGadget: borders drawn in the bar's palette, and repainting through the bar.
#include "platform/owl/gadget.h"

#include "platform/owl/gadget_window.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

TGadget::TGadget(int id, TBorderStyle borderStyle) : Id(id), BorderStyle(borderStyle) {}

void TGadget::SetBorderStyle(TBorderStyle borderStyle) {
    BorderStyle = borderStyle;
    Invalidate();
}

int TGadget::BorderWidth() const {
    switch (BorderStyle) {
    case None:
        return 0;
    case Embossed:
        return 2;
    default:
        return 1;
    }
}

void TGadget::SetEnabled(bool enabled) {
    if (Enabled == enabled)
        return;
    Enabled = enabled;
    Invalidate();
}

TSize TGadget::GetDesiredSize() const {
    return {2 * BorderWidth(), 2 * BorderWidth()};
}

void TGadget::Paint(QPainter& painter) const {
    PaintBorder(painter);
}

void TGadget::Invalidate() const {
    if (Window)
        Window->InvalidateRect(Bounds);
}

TRect TGadget::InnerRect() const {
    const int border = BorderWidth();
    return {Bounds.left + border, Bounds.top + border, Bounds.right - border,
            Bounds.bottom - border};
}

void TGadget::PaintBorder(QPainter& painter) const {
    const QRect rect(Bounds.left, Bounds.top, Bounds.Width(), Bounds.Height());
    const QPalette palette = QApplication::palette();
    switch (BorderStyle) {
    case None:
        break;
    case Plain:
        painter.setPen(palette.color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    case Raised:
        qDrawShadePanel(&painter, rect, palette, false, 1);
        break;
    case Recessed:
        qDrawShadePanel(&painter, rect, palette, true, 1);
        break;
    case Embossed:
        qDrawShadeRect(&painter, rect, palette, false, 1, 0);
        break;
    }
}
