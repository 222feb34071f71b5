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

inline constexpr int kFirstDosYear = 1980;
inline constexpr int kLastDosYear = 2107;  // year - 1980 fills seven bits

// For a year of 1980..2107.
constexpr std::uint16_t PackDosDate(int year, int month, int day) {
    return static_cast<std::uint16_t>(((year - kFirstDosYear) << 9) | ((month & 0xF) << 5) |
                                      (day & 0x1F));
}

constexpr std::uint16_t PackDosTime(int hour, int minute, int second) {
    return static_cast<std::uint16_t>(((hour & 0x1F) << 11) | ((minute & 0x3F) << 5) |
                                      ((second / 2) & 0x1F));
}

// A moment before 1980 is the earliest stamp and one after 2107 the latest, whole, so that
// clamping never reorders two times: 1975-12-31 stays before 1980-01-02.
constexpr DosStamp PackDosStamp(int year, int month, int day, int hour, int minute, int second) {
    if (year < kFirstDosYear)
        return {PackDosDate(kFirstDosYear, 1, 1), PackDosTime(0, 0, 0)};
    if (year > kLastDosYear)
        return {PackDosDate(kLastDosYear, 12, 31), PackDosTime(23, 59, 59)};
    return {PackDosDate(year, month, day), PackDosTime(hour, minute, second)};
}

// The stamp of a host time, in local time.
DosStamp DosStampFromTime(std::time_t time);

}  // namespace crt
