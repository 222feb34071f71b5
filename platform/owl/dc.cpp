// Font selection and text measuring, shared by every device context.
#include "platform/owl/dc.h"

#include "platform/owl/backend/canvas.h"
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/font.h"

// Tracks the selected font and measures text with it, or with a system font when none is selected.
// The drawing functions here only return false, so a device that can draw must override them. Each
// font change also lifts the limits set by ShowTextOnlyAt, which must then be set again.
TDC::TDC(owl::Canvas* surface) : Surface(surface) {}

TDC::~TDC() = default;

void TDC::SelectObject(const TFont& font) {
    if (!BeforeSelection)
        BeforeSelection = Selected;
    Selected = &font;
}

void TDC::RestoreFont() {
    if (!BeforeSelection)
        return;
    Selected = *BeforeSelection;
    BeforeSelection.reset();
}

int TDC::GetDeviceCaps(int index) const {
    switch (index) {
    case owl::LogPixelsX:
        return owl::ScreenPixelsPerInchX();
    case owl::LogPixelsY:
        return owl::ScreenPixelsPerInchY();
    default:
        return 0;
    }
}

bool TDC::GetTextMetrics(TTextMetric& metrics) const {
    metrics = CurrentFont().Metrics();
    return true;
}

TSize TDC::GetTextExtent(std::string_view text) const {
    const owl::FontPort& font = CurrentFont();
    return {font.TextWidth(text), font.Metrics().tmHeight};
}

bool TDC::TextOut(int, int, std::string_view) {
    return false;
}

bool TDC::Polygon(std::span<const TPoint>, const TColor&, const TColor&) {
    return false;
}

bool TDC::DrawPixels(const TPixels&, const TPoint&) {
    return false;
}

const owl::FontPort& TDC::CurrentFont() const {
    if (Selected)
        return Selected->Port();
    if (!DeviceFont)
        DeviceFont = owl::MakeSystemFont();
    return *DeviceFont;
}
