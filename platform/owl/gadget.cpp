// TGadget: borders drawn in the system's colours, and repainting through the bar.
#include "platform/owl/gadget.h"

#include "platform/owl/backend/canvas.h"
#include "platform/owl/dc.h"
#include "platform/owl/gadget_window.h"

namespace {

// Gives a bar's gadget its border, its smallest size and its repainting. The border style decides
// both the edge drawn and the width that GetDesiredSize and InnerRect allow for it. State changes
// go through Invalidate, which passes the gadget's bounds to the bar. Those bounds and the link to
// the bar are set by the bar itself.
owl::EdgeStyle EdgeOf(TGadget::TBorderStyle style) {
    switch (style) {
    case TGadget::Raised:
        return owl::EdgeStyle::Raised;
    case TGadget::Recessed:
        return owl::EdgeStyle::Recessed;
    case TGadget::Embossed:
        return owl::EdgeStyle::Embossed;
    default:
        return owl::EdgeStyle::Plain;
    }
}

}  // namespace

TGadget::TGadget(int id, TBorderStyle borderStyle) : Id(id), BorderStyle(borderStyle) {}

void TGadget::SetBorderStyle(TBorderStyle borderStyle) {
    BorderStyle = borderStyle;
    // Repaints only; the bounds stay as they are until the bar's next layout, even if the new
    // border is wider.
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

void TGadget::Paint(TDC& dc) const {
    PaintBorder(dc);
}

void TGadget::Invalidate() const {
    // Without a bar there is nothing to repaint, so the setters may be called before insertion.
    if (Window)
        Window->InvalidateRect(Bounds);
}

TRect TGadget::InnerRect() const {
    // An embossed border takes 2 on each side: bounds 10, 2, 60, 22 leave 12, 4, 58, 20.
    const int border = BorderWidth();
    return {Bounds.left + border, Bounds.top + border, Bounds.right - border,
            Bounds.bottom - border};
}

void TGadget::PaintBorder(TDC& dc) const {
    owl::Canvas* canvas = dc.GetCanvas();
    if (canvas && BorderStyle != None)
        canvas->DrawEdge(Bounds, EdgeOf(BorderStyle), 1);
}
