// cp1252 to UTF-8 for the terminal, over the one code page table of platform/crt.
#include "core/cp1252.h"

#include "core/text_format.h"
#include "platform/crt/cp1252.h"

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
