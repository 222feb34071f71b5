// The cp1252 to UTF-8 conversion with the full table of 0x80..0x9F.
#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// 0x80..0x9F differ from Latin-1; every other byte is the code point of its own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CodePoint(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80u];
    return byte;
}

// The UTF-8 bytes of every byte from 0x80 on, made once: two or three each.
struct HighBytes {
    std::array<std::array<char, 3>, 128> bytes{};
    std::array<std::uint8_t, 128> sizes{};
};

HighBytes MakeHighBytes() {
    HighBytes high;
    for (std::size_t i = 0; i < high.bytes.size(); ++i) {
        const char32_t c = CodePoint(static_cast<std::uint8_t>(0x80 + i));
        auto& out = high.bytes[i];
        if (c < 0x800) {
            out = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0};
            high.sizes[i] = 2;
        } else {
            out = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (c & 0x3F))};
            high.sizes[i] = 3;
        }
    }
    return high;
}

}  // namespace

void AppendUtf8(std::string& out, std::string_view text) {
    static const HighBytes high = MakeHighBytes();
    // Game text is mostly ASCII: each run of it is copied whole.
    while (!text.empty()) {
        const auto ascii = static_cast<std::size_t>(
            std::ranges::find_if(text,
                                 [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; }) -
            text.begin());
        out.append(text.substr(0, ascii));
        if (ascii == text.size())
            return;
        const std::size_t index = static_cast<std::uint8_t>(text[ascii]) - 0x80u;
        out.append(high.bytes[index].data(), high.sizes[index]);
        text.remove_prefix(ascii + 1);
    }
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUtf8(out, text);
    return out;
}
