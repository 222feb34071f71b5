// The system colours from the application's palette, which follows the desktop's theme.
#include "platform/owl/backend/toolkit.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Maps a few colour indices to roles of the application's palette and reduces the QColor found
// there to its 8-bit red, green and blue, dropping alpha.
TColor ColorOf(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

namespace owl {

TColor SystemColor(int index) {
    // Read anew on each call, so a changed theme shows in the next answer.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case owl::ColorWindow:
        return ColorOf(palette.color(QPalette::Base));
    case owl::ColorWindowText:
        return ColorOf(palette.color(QPalette::Text));
    case owl::ColorHighlight:
        return ColorOf(palette.color(QPalette::Highlight));
    case owl::ColorHighlightText:
        return ColorOf(palette.color(QPalette::HighlightedText));
    default:
        // An index without a case gets a value-initialised TColor.
        return {};
    }
}

}  // namespace owl
