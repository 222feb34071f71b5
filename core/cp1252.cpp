// The cp1252 to UTF-8 conversion with the full table of 0x80..0x9F.
#include "core/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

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

char* WriteUtf8(std::string_view text, char* to) {
    static const HighBytes high = MakeHighBytes();
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from != end) {
        // Game text is mostly ASCII: eight bytes at a time while none has its top bit set.
        std::uint64_t eight = kHighBits;
        if (end - from >= 8)
            std::memcpy(&eight, from, 8);
        if ((eight & kHighBits) == 0) {
            std::memcpy(to, from, 8);
            to += 8;
            from += 8;
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(*from++);
        if (byte < 0x80) {
            *to++ = static_cast<char>(byte);
        } else {
            std::memcpy(to, high.bytes[byte - 0x80u].data(), kMostUtf8Bytes);
            to += high.sizes[byte - 0x80u];
        }
    }
    return to;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out(kMostUtf8Bytes * text.size(), '\0');
    out.resize(static_cast<std::size_t>(WriteUtf8(text, out.data()) - out.data()));
    return out;
}
