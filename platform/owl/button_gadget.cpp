// TButtonGadget: its glyph on the button face, pressing and releasing, enabling.
#include "platform/owl/button_gadget.h"

#include "platform/owl/application.h"
#include "platform/owl/backend/canvas.h"
#include "platform/owl/dc.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/messages.h"
#include "platform/owl/module.h"

namespace {

// The size of a glyph that is missing, so the button keeps its place.
constexpr int kMissingGlyph = 16;

// Glyphs are drawn on the classic light grey of a button face; it becomes the face of ours.
std::unique_ptr<owl::ImagePort> LoadGlyph(TResId id) {
    const TApplication* application = TApplication::Current();
    const TModule* module = application ? application->GetModule() : nullptr;
    const char* path = module ? module->BitmapPath(id) : nullptr;
    return path ? owl::LoadModuleImage(path, true) : nullptr;
}

}  // namespace

TButtonGadget::TButtonGadget(TResId glyphResId, int id, TType type, bool enabled, TState state)
    : TGadget(id, Raised), GlyphResId(glyphResId), Type(type), State(state),
      Glyph(LoadGlyph(glyphResId)) {
    SetEnabled(enabled);
}

TButtonGadget::~TButtonGadget() = default;

TSize TButtonGadget::GetDesiredSize() const {
    const TSize glyph = Glyph ? Glyph->Size() : TSize{kMissingGlyph, kMissingGlyph};
    const int edge = 2 * (BorderWidth() + kGlyphMargin);
    return {glyph.cx + edge, glyph.cy + edge};
}

// Down looks pressed in: a recessed border and the glyph one pixel down and right.
void TButtonGadget::Paint(TDC& dc) const {
    owl::Canvas* canvas = dc.GetCanvas();
    if (!canvas)
        return;
    const bool down = State == Down || Pressed;
    const TRect& b = GetBounds();
    canvas->FillButtonFace(b);
    canvas->DrawEdge(b, down ? owl::EdgeStyle::Recessed : owl::EdgeStyle::Raised, BorderWidth());
    if (!Glyph)
        return;
    const TSize glyph = Glyph->Size();
    const int offset = down ? 1 : 0;
    canvas->DrawImage(*Glyph,
                      {b.left + (b.Width() - glyph.cx) / 2 + offset,
                       b.top + (b.Height() - glyph.cy) / 2 + offset},
                      !GetEnabled());
}

bool TButtonGadget::Contains(const TPoint& point) const {
    const TRect& b = GetBounds();
    return point.x >= b.left && point.x < b.right && point.y >= b.top && point.y < b.bottom;
}

void TButtonGadget::LButtonDown(const TPoint&) {
    Pressed = true;
    Invalidate();
    TGadgetWindow* window = GetGadgetWindow();
    if (window && window->GetHintMode() == TGadgetWindow::PressHints)
        window->SetHintCommand(GetId());
}

// While held, the button shows pressed only with the pointer over it.
void TButtonGadget::MouseMove(const TPoint& point) {
    if (Pressed != Contains(point)) {
        Pressed = Contains(point);
        Invalidate();
    }
}

void TButtonGadget::LButtonUp(const TPoint& point) {
    Pressed = false;
    Invalidate();
    TGadgetWindow* window = GetGadgetWindow();
    if (!window)
        return;
    if (window->GetHintMode() == TGadgetWindow::PressHints)
        window->SetHintCommand(-1);
    if (Contains(point) && GetEnabled()) {
        if (TWindow* frame = window->GetParent())
            frame->PostMessage(owl::WmCommand, static_cast<TParam1>(GetId()), 0);
    }
}

void TButtonGadget::CommandEnable() {
    TGadgetWindow* window = GetGadgetWindow();
    TWindow* frame = window ? window->GetParent() : nullptr;
    if (frame)
        SetEnabled(frame->IsCommandEnabled(static_cast<unsigned>(GetId())));
}
