// The backend's font as a QFont, with its measures taken once.
#pragma once

#include "platform/owl/backend/canvas.h"
#include "platform/owl/qt/text_widths.h"

#include <QFont>
#include <QFontMetrics>

class TFont;

class QtFont : public owl::FontPort {
public:
    explicit QtFont(const QFont& font);

    const TTextMetric& Metrics() const override { return Measures; }
    int TextWidth(std::string_view text) const override;

    const QFont& Font() const { return Face; }

private:
    QFont Face;
    QFontMetrics FaceMetrics;
    TTextMetric Measures;
    TextWidths Widths;
};

// The QFont that draws a framework font.
const QFont& QtFontOf(const TFont& font);
const QFont& QtFontOf(const owl::FontPort& font);
