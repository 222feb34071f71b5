// Three bytes to four characters, the last group padded with '='.
#include "cli/base64.h"

namespace {
// Appends to out without clearing it, first the whole groups of three bytes, then the one or two
// left over.
constexpr const char* kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}  // namespace

void AppendBase64(std::string_view bytes, std::string& out) {
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up from turning negative and setting higher bits. "Man"
        // is 0x4D616E, cut into 19, 22, 5 and 46: "TWFu".
        const unsigned group = static_cast<unsigned char>(bytes[i]) << 16 |
                               static_cast<unsigned char>(bytes[i + 1]) << 8 |
                               static_cast<unsigned char>(bytes[i + 2]);
        for (const int shift : {18, 12, 6, 0})
            out += kAlphabet[group >> shift & 0x3F];
    }
    const std::size_t left = bytes.size() - i;
    if (left == 0)
        return;
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2)
        group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[group >> 18 & 0x3F];
    out += kAlphabet[group >> 12 & 0x3F];
    // "Ma" gives "TWE=", "M" gives "TQ==".
    out += left == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
    out += '=';
}
