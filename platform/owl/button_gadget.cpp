// TButtonGadget: its glyph in the bar's button colours, pressing and releasing, enabling.
#include "platform/owl/button_gadget.h"

#include "platform/owl/application.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/messages.h"
#include "platform/owl/module.h"
#include "platform/owl/qt/resource_image.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// The size of a glyph that is missing, so the button keeps its place.
constexpr int kMissingGlyph = 16;

// Glyphs are drawn on the classic light grey of a button face; it becomes the face of ours.
constexpr QRgb kGlyphFace = qRgb(192, 192, 192);

std::unique_ptr<QPixmap> LoadGlyph(TResId id) {
    const TApplication* application = TApplication::Current();
    const TModule* module = application ? application->GetModule() : nullptr;
    if (!module)
        return nullptr;
    QPixmap glyph = LoadBitmapResource(*module, id);
    if (glyph.isNull())
        return nullptr;
    glyph.setMask(glyph.createMaskFromColor(kGlyphFace, Qt::MaskInColor));
    return std::make_unique<QPixmap>(glyph);
}

}  // namespace

TButtonGadget::TButtonGadget(TResId glyphResId, int id, TType type, bool enabled, TState state)
    : TGadget(id, Raised), GlyphResId(glyphResId), Type(type), State(state),
      Glyph(LoadGlyph(glyphResId)) {
    SetEnabled(enabled);
}

TButtonGadget::~TButtonGadget() = default;

TSize TButtonGadget::GetDesiredSize() const {
    const QSize glyph = Glyph ? Glyph->size() : QSize(kMissingGlyph, kMissingGlyph);
    const int edge = 2 * (BorderWidth() + kGlyphMargin);
    return {glyph.width() + edge, glyph.height() + edge};
}

// Down looks pressed in: a recessed border and the glyph one pixel down and right.
void TButtonGadget::Paint(QPainter& painter) const {
    const bool down = State == Down || Pressed;
    const TRect& b = GetBounds();
    const QRect rect(b.left, b.top, b.Width(), b.Height());
    const QPalette palette = QApplication::palette();
    painter.fillRect(rect, palette.color(QPalette::Button));
    qDrawShadePanel(&painter, rect, palette, down, BorderWidth());
    if (!Glyph)
        return;
    QPixmap shown = *Glyph;
    if (!GetEnabled()) {
        QStyleOption option;
        option.palette = palette;
        shown = QApplication::style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    const int offset = down ? 1 : 0;
    painter.drawPixmap(rect.left() + (rect.width() - shown.width()) / 2 + offset,
                       rect.top() + (rect.height() - shown.height()) / 2 + offset, shown);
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
            frame->PostMessage(WM_COMMAND, static_cast<TParam1>(GetId()), 0);
    }
}

void TButtonGadget::CommandEnable() {
    TGadgetWindow* window = GetGadgetWindow();
    TWindow* frame = window ? window->GetParent() : nullptr;
    if (frame)
        SetEnabled(frame->IsCommandHandled(static_cast<unsigned>(GetId())));
}
