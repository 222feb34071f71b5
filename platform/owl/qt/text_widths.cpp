// Text widths summed from characters and pairs, and shaped whole where that could differ.
#include "platform/owl/qt/text_widths.h"

#include "platform/owl/qt/text.h"

#include <cmath>

namespace {

// Controls, the soft hyphen and the bytes code page 1252 leaves unassigned are shaped in ways
// of their own (line breaks, tabs, nothing): text holding one is shaped whole.
bool SumsExactly(unsigned char c) {
    switch (c) {
    case 0x7F:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
    case 0xAD:
        return false;
    default:
        return c >= 0x20;
    }
}

}  // namespace

TextWidths::TextWidths(const QFont& font) : Metrics(font), FineMetrics(font) {
    Advances.fill(kUnknown);
}

int TextWidths::Width(std::string_view text) const {
    if (Steps.empty())
        Steps.assign(256 * 256, kUnknown);
    if (text.empty())
        return 0;
    const auto shapedWhole = [&] { return Metrics.horizontalAdvance(FromCp1252(text)); };
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    Fixed total = Advance(bytes[0]);
    if (total == kShapedWhole)
        return shapedWhole();
    // The table's place is read once: nothing below moves it. A step is a few instructions, so
    // unrolled the loop's own count and test weigh less.
    const Fixed* const steps = Steps.data();
#pragma GCC unroll 4
    for (std::size_t i = 1; i < text.size(); ++i) {
        Fixed step = steps[PairIndexAt(bytes + i - 1)];
        if (step <= kShapedWhole && (step = MeasureStep(bytes[i - 1], bytes[i])) == kShapedWhole)
            return shapedWhole();
        total += step;
    }
    // Rounded to whole pixels as the font engine rounds: half a pixel up.
    return (total + 32) >> 6;
}

TextWidths::Fixed TextWidths::Advance(unsigned char c) const {
    Fixed& advance = Advances[c];
    if (advance == kUnknown)
        advance = SumsExactly(c)
                      ? Measure(FromCp1252(std::string_view(reinterpret_cast<const char*>(&c), 1)))
                      : kShapedWhole;
    return advance;
}

// The pair's width less the first character's advance.
TextWidths::Fixed TextWidths::MeasureStep(unsigned char previous, unsigned char c) const {
    Fixed& step = Steps[PairIndex(previous, c)];
    if (step != kUnknown)
        return step;
    const Fixed first = Advance(previous);
    if (first == kShapedWhole || Advance(c) == kShapedWhole)
        return step = kShapedWhole;
    const char pair[] = {static_cast<char>(previous), static_cast<char>(c)};
    return step = Measure(FromCp1252(std::string_view(pair, 2))) - first;
}

TextWidths::Fixed TextWidths::Measure(const QString& text) const {
    return static_cast<Fixed>(std::lround(FineMetrics.horizontalAdvance(text) * 64));
}
