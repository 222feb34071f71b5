// The full code page 1252 table: ASCII and 0xA0 to 0xFF are Latin-1, 0x80 to 0x9F are not.
#include "platform/crt/cp1252.h"

#include <array>
#include <cstddef>

namespace crt {
namespace {

// Maps bytes to characters and back through one table for 0x80 to 0x9F, indexed by the byte minus
// 0x80; outside that range a byte and its character have the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kLastHigh = 0x9F;

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= kFirstHigh && byte <= kLastHigh)
        return kHighControls[byte - kFirstHigh];
    return byte;
}

char Cp1252FromUnicode(char32_t character) {
    // The table is searched first because some entries, such as U+0081, lie in the range refused
    // below. U+20AC is found at index 0 and gives 0x80; U+0080 has no entry and ends as '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character)
            return static_cast<char>(kFirstHigh + i);
    }
    if (character < kFirstHigh || (character > kLastHigh && character <= 0xFF))
        return static_cast<char>(character);
    return '?';
}

}  // namespace crt
