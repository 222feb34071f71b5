// DOS date and time words, as the directory search reports a file's last-write time.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

namespace crt {

struct DosStamp {
    std::uint16_t date = 0;  // bits 15-9 year - 1980, 8-5 month 1-12, 4-0 day
    std::uint16_t time = 0;  // bits 15-11 hour, 10-5 minute, 4-0 seconds / 2

    // The one order of stamps: the later date first, then the later time, both unsigned; two
    // stamps of the same two-second step are equal.
    friend constexpr auto operator<=>(DosStamp, DosStamp) = default;
};

// Years outside 1980..2107 are clamped to what seven bits hold.
constexpr std::uint16_t PackDosDate(int year, int month, int day) {
    const int years = year < 1980 ? 0 : (year > 2107 ? 127 : year - 1980);
    return static_cast<std::uint16_t>((years << 9) | ((month & 0xF) << 5) | (day & 0x1F));
}

constexpr std::uint16_t PackDosTime(int hour, int minute, int second) {
    return static_cast<std::uint16_t>(((hour & 0x1F) << 11) | ((minute & 0x3F) << 5) |
                                      ((second / 2) & 0x1F));
}

// The stamp of a host time, in local time.
DosStamp DosStampFromTime(std::time_t time);

}  // namespace crt
