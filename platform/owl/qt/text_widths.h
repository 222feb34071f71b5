// Widths of cp1252 text in one Qt font, from the advance of each character and the adjustment
// of each pair, measured once each: for these fonts that is what shaping the whole text gives.
#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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
    static constexpr Fixed kShapedWhole = INT32_MIN + 1;  // a text holding it is shaped whole

    // A text is summed in runs of steps without a test for each step: a run that meets an
    // unknown or shaped-whole step comes out far below any run of measured steps, whose
    // characters and pairs measure less than kLargestStep each (larger ones are shaped whole).
    static constexpr std::size_t kRun = 256;
    static constexpr Fixed kLargestStep = Fixed{1} << 20;
    static constexpr std::int64_t kRunWithoutStep = -(std::int64_t{1} << 30);
    static_assert(static_cast<std::int64_t>(kRun) * 2 * kLargestStep <= -kRunWithoutStep / 2);

    // Every line of a long list is measured: a text's width is the first character's advance
    // plus, for each further character, one step from the table of pairs (the character's
    // advance and the pair's adjustment together); only the first of each goes to the font
    // engine. The first character of a pair is the index's low byte: the index is then the
    // two bytes as they lie in the text, one load on a little-endian machine.
    static unsigned PairIndex(unsigned char previous, unsigned char c) {
        return previous | unsigned{c} << 8;
    }
    static unsigned PairIndexAt(const unsigned char* pair) {
        if constexpr (std::endian::native == std::endian::little) {
            std::uint16_t bytes = 0;
            std::memcpy(&bytes, pair, sizeof bytes);
            return bytes;
        } else {
            return PairIndex(pair[0], pair[1]);
        }
    }
    Fixed Advance(unsigned char c) const;
    std::int64_t SumSteps(const unsigned char* bytes, std::size_t start, std::size_t end) const;
    std::optional<std::int64_t> MeasureSteps(const unsigned char* bytes, std::size_t start,
                                             std::size_t end) const;
    Fixed MeasureStep(unsigned char previous, unsigned char c) const;
    Fixed Measure(const QString& text) const;

    QFontMetrics Metrics;
    QFontMetricsF FineMetrics;
    mutable std::array<Fixed, 256> Advances;
    mutable std::vector<Fixed> Steps;  // 256 x 256, made when the first text is measured
};
