// Font selection and text measuring, shared by every device context.
#include "platform/owl/dc.h"

#include "platform/owl/font.h"
#include "platform/owl/qt/text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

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
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    switch (index) {
    case LOGPIXELSX:
        return static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
    case LOGPIXELSY:
        return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    default:
        return 0;
    }
}

bool TDC::GetTextMetrics(TTextMetric& metrics) const {
    const QFont font = CurrentQtFont();
    const QFontMetrics measures(font);
    metrics.tmAscent = measures.ascent();
    metrics.tmDescent = measures.descent();
    metrics.tmHeight = metrics.tmAscent + metrics.tmDescent;
    metrics.tmInternalLeading = std::max(0, metrics.tmHeight - QFontInfo(font).pixelSize());
    metrics.tmExternalLeading = std::max(0, measures.leading());
    metrics.tmAveCharWidth = measures.averageCharWidth();
    metrics.tmMaxCharWidth = measures.maxWidth();
    metrics.tmWeight = font.weight();
    return true;
}

TSize TDC::GetTextExtent(std::string_view text) const {
    const QFontMetrics measures(CurrentQtFont());
    return {measures.horizontalAdvance(FromCp1252(text)), measures.ascent() + measures.descent()};
}

bool TDC::TextOut(int, int, std::string_view) {
    return false;
}

bool TDC::Polygon(std::span<const TPoint>, const TColor&, const TColor&) {
    return false;
}

QFont TDC::CurrentQtFont() const {
    return Selected ? Selected->QtFont() : QGuiApplication::font();
}
