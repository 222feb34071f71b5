// Text widths summed from characters and pairs, and shaped whole where that could differ.
#include "platform/owl/qt/text_widths.h"

#include "platform/owl/qt/text.h"

#include <array>
#include <cmath>

namespace {

// Controls, the soft hyphen and the bytes code page 1252 leaves unassigned are shaped in ways
// of their own (line breaks, tabs, nothing): text holding one is shaped whole.
constexpr bool SumsExactly(unsigned char c) {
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

// Looked up once per character of every line measured.
constexpr std::array<bool, 256> kSumsExactly = [] {
    std::array<bool, 256> sums{};
    for (unsigned c = 0; c < sums.size(); ++c)
        sums[c] = SumsExactly(static_cast<unsigned char>(c));
    return sums;
}();

}  // namespace

TextWidths::TextWidths(const QFont& font) : Metrics(font), FineMetrics(font) {
    Advances.fill(kUnknown);
}

int TextWidths::Width(std::string_view text) const {
    if (Pairs.empty())
        Pairs.assign(256 * 256, kUnknown);
    if (text.empty())
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!kSumsExactly[bytes[i]])
            return Metrics.horizontalAdvance(FromCp1252(text));
    Fixed total = Advance(bytes[0]);
    for (std::size_t i = 1; i < text.size(); ++i)
        total += Advance(bytes[i]) + PairAdjustment(bytes[i - 1], bytes[i]);
    // Rounded to whole pixels as the font engine rounds: half a pixel up.
    return (total + 32) >> 6;
}

TextWidths::Fixed TextWidths::MeasureAdvance(unsigned char c) const {
    return Advances[c] =
               Measure(FromCp1252(std::string_view(reinterpret_cast<const char*>(&c), 1)));
}

TextWidths::Fixed TextWidths::MeasurePair(unsigned char a, unsigned char b) const {
    const char pair[] = {static_cast<char>(a), static_cast<char>(b)};
    return Pairs[a * 256u + b] =
               Measure(FromCp1252(std::string_view(pair, 2))) - Advance(a) - Advance(b);
}

TextWidths::Fixed TextWidths::Measure(const QString& text) const {
    return static_cast<Fixed>(std::lround(FineMetrics.horizontalAdvance(text) * 64));
}
