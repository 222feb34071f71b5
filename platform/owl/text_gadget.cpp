// TTextGadget: measured in its font's average character, drawn cut to its field.
#include "platform/owl/text_gadget.h"

#include "platform/owl/backend/canvas.h"
#include "platform/owl/dc.h"
#include "platform/owl/font.h"
#include "platform/owl/gadget_window.h"

namespace {

// The gadget's own font, else its bar's; without either the system's.
const owl::FontPort* FontOf(const TFont* own, const TGadgetWindow* window) {
    if (own)
        return &own->Port();
    // Null means the gadget has no font and stands in no bar; GetDesiredSize and Paint each handle
    // that case themselves.
    return window ? &window->GetFont().Port() : nullptr;
}

}  // namespace

TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, unsigned numChars,
                         const char* text, TFont* font)
    : TGadget(id, borderStyle), Align(align), NumChars(numChars), Text(text ? text : ""),
      Font(font) {}

void TTextGadget::SetText(const char* text) {
    const std::string next = text ? text : "";
    // An unchanged text costs no repaint. A changed one needs no new layout either, since the
    // desired size depends on NumChars and not on the text.
    if (next == Text)
        return;
    Text = next;
    Invalidate();
}

TSize TTextGadget::GetDesiredSize() const {
    const owl::FontPort* font = FontOf(Font, GetGadgetWindow());
    // Held in a local because metrics below refers into this font, which must live until the size
    // is computed.
    const std::unique_ptr<owl::FontPort> system = font ? nullptr : owl::MakeSystemFont();
    const TTextMetric& metrics = (font ? *font : *system).Metrics();
    // With 10 characters of average width 6, height 13 and a border of 1, edge is 2 * (1 + 2) = 6
    // and the size 66 by 19.
    const int edge = 2 * (BorderWidth() + kTextMargin);
    return {static_cast<int>(NumChars) * metrics.tmAveCharWidth + edge, metrics.tmHeight + edge};
}

void TTextGadget::Paint(TDC& dc) const {
    PaintBorder(dc);
    owl::Canvas* canvas = dc.GetCanvas();
    const owl::FontPort* font = FontOf(Font, GetGadgetWindow());
    // The border is already drawn here, so a gadget without a font still shows its frame.
    if (!canvas || !font)
        return;
    const TRect inner = InnerRect();
    const TRect area{inner.left + kTextMargin, inner.top, inner.right - kTextMargin, inner.bottom};
    const owl::TextAlign align = Align == Left    ? owl::TextAlign::Left
                                 : Align == Right ? owl::TextAlign::Right
                                                  : owl::TextAlign::Center;
    canvas->DrawTextInRect(area, Text, owl::TextCoding::Utf8, *font, align);
}
