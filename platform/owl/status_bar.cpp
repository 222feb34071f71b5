// TStatusBar: the message area, gadgets in the bar's border style, and the hint over them.
#include "platform/owl/status_bar.h"

#include "platform/owl/font.h"
#include "platform/owl/qt/text.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, unsigned modeIndicators,
                       TFont* font)
    : TGadgetWindow(parent, Horizontal, font), BorderStyle(borderStyle),
      ModeIndicators(modeIndicators), Message(new TTextGadget(IDG_MESSAGE, borderStyle)) {
    Message->WideAsPossible = true;
    TGadgetWindow::Insert(*Message);
}

void TStatusBar::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    gadget.SetBorderStyle(BorderStyle);
    TGadgetWindow::Insert(gadget, placement, sibling);
}

void TStatusBar::SetHintText(const char* text) {
    std::optional<std::string> next;
    if (text)
        next = text;
    if (next == Hint)
        return;
    Hint = std::move(next);
    if (IsWindow())
        InvalidateRect(GetClientRect());
}

const std::string& TStatusBar::GetHintText() const {
    static const std::string none;
    return Hint ? *Hint : none;
}

// The hint stands where the message area's text would, on the bar's own background.
void TStatusBar::PaintGadgets(QPainter& painter) {
    if (!Hint) {
        TGadgetWindow::PaintGadgets(painter);
        return;
    }
    const TRect client = GetClientRect();
    const int inset = kMargin + Message->BorderWidth() + TTextGadget::kTextMargin;
    const QRect area(inset, 0, client.Width() - 2 * inset, client.Height());
    painter.setFont(GetFont().QtFont());
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, FromCp1252(*Hint));
}
