// cp1252 to UTF-8 for the terminal and the window, over the one code page table of
// platform/crt.
#include "core/cp1252.h"

#include "core/text_format.h"
#include "platform/crt/cp1252.h"

namespace core {

namespace {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character of the UTF-8 sequence at the start of `text` and its length; kNoCharacter when
// no complete, shortest-form sequence of a character starts there.
char32_t DecodeUtf8(std::string_view text, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[0]);
    length = lead < 0x80   ? 1
             : lead < 0xC0 ? 0
             : lead < 0xE0 ? 2
             : lead < 0xF0 ? 3
             : lead < 0xF8 ? 4
                           : 0;
    if (length == 0 || text.size() < length)
        return kNoCharacter;
    if (length == 1)
        return lead;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(next))
            return kNoCharacter;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = c >= 0xD800 && c < 0xE000;
    return c < kSmallest[length] || c > 0x10FFFF || surrogate ? kNoCharacter : c;
}

}  // namespace

std::string Utf8OfCp1252(unsigned char byte) {
    const char32_t c = crt::Cp1252ToUnicode(byte);
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

std::string Cp1252ToUtf8(std::string_view text) {
    // A line feed is a character like any other here.
    static const TextFormat utf8 = TextFormat::Utf8("\n");
    std::string out;
    utf8.Append(out, text);
    return out;
}

std::string ShowableUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = 0;
        if (DecodeUtf8(text, length) == kNoCharacter) {
            out += Utf8OfCp1252(static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace core
