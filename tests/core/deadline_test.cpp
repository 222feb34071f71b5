// Day counts in the Julian calendar of the game's time, and the three kinds of deadline.
#include "core/deadline.h"

#include <gtest/gtest.h>

#include <array>

using namespace core;

namespace {

TEST(DaysBetween, MonthLengthsLeapYearsAndYearEnds) {
    struct Case {
        const char* what;
        GameDate from;
        GameDate to;
        int days;
    };
    // Months count from 0 and days from 1, so {1401, 3, 2} is 2 April 1401. The century case
    // crosses the leap days of 1404 to 1496, (1496 - 1404) / 4 + 1 = 24; 29 February 1500 lies
    // behind its end.
    const Case cases[] = {
        {"same day", {1401, 3, 2}, {1401, 3, 2}, 0},
        {"next day", {1401, 3, 2}, {1401, 3, 3}, 1},
        {"day before", {1401, 3, 2}, {1401, 3, 1}, -1},
        {"January has 31 days", {1401, 0, 31}, {1401, 1, 1}, 1},
        {"April has 30 days", {1401, 3, 30}, {1401, 4, 1}, 1},
        {"February of a common year", {1401, 1, 28}, {1401, 2, 1}, 1},
        // 1400 is no leap year in the Gregorian calendar; the game's time had none yet.
        {"February of 1400 has a 29th", {1400, 1, 28}, {1400, 2, 1}, 2},
        {"year end", {1401, 11, 31}, {1402, 0, 1}, 1},
        {"leap year", {1404, 0, 1}, {1405, 0, 1}, 366},
        {"common year", {1401, 0, 1}, {1402, 0, 1}, 365},
        {"a century, 24 leap days", {1401, 0, 1}, {1500, 0, 1}, 99 * 365 + 24},
        {"month 12 is January of the next year", {1401, 12, 1}, {1402, 0, 1}, 0},
        {"month -1 is December of the year before", {1401, -1, 1}, {1400, 11, 1}, 0},
        {"day 0 is the last of the month before", {1401, 2, 0}, {1401, 1, 28}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysBetween(c.from, c.to), c.days) << c.what;
        // Swapping the dates must give exactly the negated count, also where a month or day out of
        // range is first carried into its neighbour.
        EXPECT_EQ(DaysBetween(c.to, c.from), -c.days) << c.what;
    }
}

// Walking day by day through the calendar agrees with the count on every day.
TEST(DaysBetween, AgreesWithAWalkThroughTheCalendar) {
    // Lengths for a common year; the walk below adds the 29 February itself, so it shares no table
    // with the code it checks.
    constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const GameDate start{1395, 0, 1};
    int walked = 0;
    for (int year = 1395; year < 1510; ++year) {
        for (int month = 0; month < 12; ++month) {
            // Every fourth year is a leap year with no exception for centuries, so 1400 and 1500
            // both get a 29 February.
            const int length = kLengths[month] + (month == 1 && year % 4 == 0 ? 1 : 0);
            // The counter runs on across months and years: 1 January 1395 is 0, 1 February 1395 is
            // 31. ASSERT ends the walk at the first wrong day, since one slip would shift all
            // later days too.
            for (int day = 1; day <= length; ++day, ++walked)
                ASSERT_EQ(DaysBetween(start, {year, month, day}), walked)
                    << year << "/" << month + 1 << "/" << day;
        }
    }
}

TEST(DaysBetween, DamagedDatesGiveACount) {
    EXPECT_EQ(DaysBetween({-32768, -32768, -32768}, {-32768, -32768, -32768}), 0);
    // These are the limits of a 16-bit number. The span is about 26 million days, which fits an
    // int, and only its sign is checked.
    EXPECT_GT(DaysBetween({-32768, -32768, -32768}, {32767, 32767, 32767}), 0);
}

// The argument is the number of days from the save date to the due date. Both sides of each limit
// are checked: a quest due on the save date itself, 0, is not overdue yet, and 30 still counts as
// soon.
TEST(DeadlineOf, OverdueBeforeTheSaveDateDueSoonUpTo30DaysLaterAfter) {
    EXPECT_EQ(DeadlineOf(-400), Deadline::Overdue);
    EXPECT_EQ(DeadlineOf(-1), Deadline::Overdue);
    EXPECT_EQ(DeadlineOf(0), Deadline::DueSoon);
    EXPECT_EQ(DeadlineOf(30), Deadline::DueSoon);
    EXPECT_EQ(DeadlineOf(31), Deadline::Later);
    EXPECT_EQ(DeadlineOf(4000), Deadline::Later);
}

}  // namespace
