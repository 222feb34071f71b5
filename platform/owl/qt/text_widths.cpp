// Text widths summed from characters and pairs, and shaped whole where that could differ.
#include "platform/owl/qt/text_widths.h"

#include "platform/owl/qt/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    const Fixed first = Advance(bytes[0]);
    if (first == kShapedWhole)
        return shapedWhole();
    std::int64_t total = first;
    for (std::size_t start = 1; start < text.size(); start += kRun) {
        const std::size_t end = std::min(text.size(), start + kRun);
        std::int64_t run = SumSteps(bytes, start, end);
        if (run < kRunWithoutStep) {
            const std::optional<std::int64_t> measured = MeasureSteps(bytes, start, end);
            if (!measured)
                return shapedWhole();
            run = *measured;
        }
        total += run;
    }
    // Rounded to whole pixels as the font engine rounds: half a pixel up.
    return static_cast<int>((total + 32) >> 6);
}

// A step is a few instructions, so unrolled the loop's own count and test weigh less. The
// table's place is read once: nothing here moves it.
std::int64_t TextWidths::SumSteps(const unsigned char* bytes, std::size_t start,
                                  std::size_t end) const {
    const Fixed* const steps = Steps.data();
    std::int64_t sum = 0;
#pragma GCC unroll 8
    for (std::size_t i = start; i < end; ++i)
        sum += steps[PairIndexAt(bytes + i - 1)];
    return sum;
}

// The run's steps one by one, each measured if it is not known yet; none where a pair is shaped
// whole.
std::optional<std::int64_t> TextWidths::MeasureSteps(const unsigned char* bytes, std::size_t start,
                                                     std::size_t end) const {
    std::int64_t sum = 0;
    for (std::size_t i = start; i < end; ++i) {
        const Fixed step = MeasureStep(bytes[i - 1], bytes[i]);
        if (step == kShapedWhole)
            return std::nullopt;
        sum += step;
    }
    return sum;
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
    const Fixed both = Measure(FromCp1252(std::string_view(pair, 2)));
    return step = both == kShapedWhole ? kShapedWhole : both - first;
}

// A measure too large for the runs' test stands for a text to be shaped whole.
TextWidths::Fixed TextWidths::Measure(const QString& text) const {
    const long fixed = std::lround(FineMetrics.horizontalAdvance(text) * 64);
    return std::abs(fixed) < kLargestStep ? static_cast<Fixed>(fixed) : kShapedWhole;
}
