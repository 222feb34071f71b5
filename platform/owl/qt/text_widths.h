// Widths of cp1252 text in one Qt font, from the advance of each character and the adjustment
// of each pair, measured once each: for these fonts that is what shaping the whole text gives.
#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TextWidths {
public:
    explicit TextWidths(const QFont& font);

    // What QFontMetrics::horizontalAdvance gives for the text.
    int Width(std::string_view text) const;

private:
    // In 64ths of a pixel, as the font engine keeps them, so the sums are exact.
    using Fixed = std::int32_t;
    static constexpr Fixed kUnknown = INT32_MIN;

    // Every line of a long list is measured: the sum looks each character and pair up in a
    // table, and only the first of each goes to the font engine.
    Fixed Advance(unsigned char c) const {
        const Fixed advance = Advances[c];
        return advance != kUnknown ? advance : MeasureAdvance(c);
    }
    Fixed PairAdjustment(unsigned char a, unsigned char b) const {
        const Fixed adjustment = Pairs[a * 256u + b];
        return adjustment != kUnknown ? adjustment : MeasurePair(a, b);
    }
    Fixed MeasureAdvance(unsigned char c) const;
    Fixed MeasurePair(unsigned char a, unsigned char b) const;
    Fixed Measure(const QString& text) const;

    QFontMetrics Metrics;
    QFontMetricsF FineMetrics;
    mutable std::array<Fixed, 256> Advances;
    mutable std::vector<Fixed> Pairs;  // 256 x 256, made when the first text is measured
};
