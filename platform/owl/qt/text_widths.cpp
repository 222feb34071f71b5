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
    Fixed total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!SumsExactly(c))
            return Metrics.horizontalAdvance(FromCp1252(text));
        total += Advance(c);
        if (i > 0)
            total += PairAdjustment(static_cast<unsigned char>(text[i - 1]), c);
    }
    // Rounded to whole pixels as the font engine rounds: half a pixel up.
    return (total + 32) >> 6;
}

TextWidths::Fixed TextWidths::Advance(unsigned char c) const {
    Fixed& advance = Advances[c];
    if (advance == kUnknown)
        advance = Measure(FromCp1252(std::string_view(reinterpret_cast<const char*>(&c), 1)));
    return advance;
}

TextWidths::Fixed TextWidths::PairAdjustment(unsigned char a, unsigned char b) const {
    if (Pairs.empty())
        Pairs.assign(256 * 256, kUnknown);
    Fixed& adjustment = Pairs[a * 256u + b];
    if (adjustment == kUnknown) {
        const char pair[] = {static_cast<char>(a), static_cast<char>(b)};
        adjustment = Measure(FromCp1252(std::string_view(pair, 2))) - Advance(a) - Advance(b);
    }
    return adjustment;
}

TextWidths::Fixed TextWidths::Measure(const QString& text) const {
    return static_cast<Fixed>(std::lround(FineMetrics.horizontalAdvance(text) * 64));
}
