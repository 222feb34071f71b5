// The Julian day count behind the quests' deadlines.
#include "core/deadline.h"

#include <array>
#include <cstdint>

namespace core {

namespace {

constexpr int kMonths = 12;

// Days before each month in a common year.
constexpr std::array<int, kMonths> kDaysBefore = {0,   31,  59,  90,  120, 151,
                                                  181, 212, 243, 273, 304, 334};

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1 January of year 0, counting year 0 as a leap year.
std::int64_t DayNumber(GameDate date) {
    const std::int64_t year = date.year + FloorDiv(date.month, kMonths);
    const auto month = static_cast<int>(date.month - FloorDiv(date.month, kMonths) * kMonths);
    const bool leap = year - FloorDiv(year, 4) * 4 == 0;
    const std::int64_t leapDaysBefore = FloorDiv(year + 3, 4);
    const int leapDayThisYear = leap && month >= 2 ? 1 : 0;
    return 365 * year + leapDaysBefore + kDaysBefore[static_cast<std::size_t>(month)] +
           leapDayThisYear + date.day - 1;
}

}  // namespace

int DaysBetween(GameDate from, GameDate to) {
    return static_cast<int>(DayNumber(to) - DayNumber(from));
}

Deadline DeadlineOf(int daysLeft) {
    if (daysLeft < 0)
        return Deadline::Overdue;
    return daysLeft <= kDueSoonDays ? Deadline::DueSoon : Deadline::Later;
}

}  // namespace core
