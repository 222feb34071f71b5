// TStatusBar: the message area, gadgets in the bar's border style, and the hint over them.
#include "platform/owl/status_bar.h"

#include "platform/owl/backend/canvas.h"
#include "platform/owl/dc.h"
#include "platform/owl/font.h"

// Builds a horizontal gadget bar with its message gadget in first place, and paints either the
// gadgets or one line of text. The choice rests on Hint alone: SetHintText changes it and asks for
// a repaint, and PaintGadgets reads it when that repaint comes. The gadgets stay inserted and
// unchanged under a hint, so ending it needs no more than another repaint.
TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, unsigned, TFont* font)
    : TGadgetWindow(parent, Horizontal, font), BorderStyle(borderStyle),
      Message(new TTextGadget(owl::IdgMessage, borderStyle)) {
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
    // No hint and an empty hint compare unequal, so going from null to "" still repaints, to a
    // blank bar.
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
void TStatusBar::PaintGadgets(TDC& dc) {
    if (!Hint) {
        TGadgetWindow::PaintGadgets(dc);
        return;
    }
    owl::Canvas* canvas = dc.GetCanvas();
    if (!canvas)
        return;
    const TRect client = GetClientRect();
    // Same distances as a text gadget at the bar's left end: bar margin, border, text margin.
    const int inset = kMargin + Message->BorderWidth() + TTextGadget::kTextMargin;
    canvas->DrawTextInRect({inset, 0, client.Width() - inset, client.Height()}, *Hint,
                           owl::TextCoding::Cp1252, GetFont().Port(), owl::TextAlign::Left);
}
