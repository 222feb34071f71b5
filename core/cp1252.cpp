// cp1252 to UTF-8 for the terminal, over the one code page table of platform/crt.
#include "core/cp1252.h"

#include "platform/crt/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The UTF-8 bytes of every byte from 0x80 on, made once: two or three each.
struct HighBytes {
    std::array<std::array<char, 3>, 128> bytes{};
    std::array<std::uint8_t, 128> sizes{};
};

HighBytes MakeHighBytes() {
    HighBytes high;
    for (std::size_t i = 0; i < high.bytes.size(); ++i) {
        const char32_t c = crt::Cp1252ToUnicode(static_cast<unsigned char>(0x80 + i));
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
