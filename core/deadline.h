// How far a quest's due date lies from the save game's own date, in the game's calendar.
#pragma once

namespace core {

// A date as the save game holds it: the month counted from 0.
struct GameDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Days from `from` to `to`, negative when `to` lies before. Months have their real lengths and
// every fourth year is a leap year, as in the Julian calendar of the game's time. A month
// outside 0..11 carries into the year and a day outside its month into the next ones, so a
// damaged date still gives a defined count.
int DaysBetween(GameDate from, GameDate to);

enum class Deadline {
    Overdue,  // the due date has passed
    DueSoon,  // due on the save's own date or within the next 30 days
    Later,
};

inline constexpr int kDueSoonDays = 30;

Deadline DeadlineOf(int daysLeft);

}  // namespace core
