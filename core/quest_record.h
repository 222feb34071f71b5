// One listed quest as its event record gives it: which records are quests, their kind, and
// what a quest's line is made of. Its names are those of the save game's tables.
#pragma once

#include "core/deadline.h"
#include "core/file_layout.h"

#include <cstdint>
#include <optional>

namespace core {

enum class QuestKind {
    Return,      // an item to return to its giver
    Get,         // an item to fetch, then to deliver
    Raubritter,  // a robber knight to go after, then to report on
};

struct QuestRecord {
    std::int16_t giver = 0;  // index into the giver titles; not negative
    std::int16_t item = 0;   // item record; 0 for a Raubritter quest
    std::int16_t place = 0;  // location slot the quest line names
    std::int16_t home = 0;   // location slot where the item goes or the giver is reported to
    std::int16_t startYear = 0;
    std::int16_t startMonth = 0;  // counted from 0
    std::int16_t startDay = 0;
    std::int16_t dueYear = 0;
    std::int16_t dueMonth = 0;  // counted from 0
    std::int16_t dueDay = 0;

    // Due year 1499 marks a quest whose item is still to be fetched; its due date is not shown.
    static constexpr int kFetchMarkerYear = 1499;

    QuestKind Kind() const {
        if (item == 0)
            return QuestKind::Raubritter;
        return dueYear == kFetchMarkerYear ? QuestKind::Get : QuestKind::Return;
    }

    // A due year below 1499 is shown ("by ..."); from 1499 on the start date ("[from ...]").
    bool ShowsDueDate() const { return dueYear < kFetchMarkerYear; }

    GameDate Start() const { return {startYear, startMonth, startDay}; }
    GameDate Due() const { return {dueYear, dueMonth, dueDay}; }

    // A place slot above 91 is no city: its line names the two nearest cities too.
    bool NamesNearestCities() const;

    // Whether the quest has a continuation line: a Get or Raubritter quest.
    bool HasHome() const { return Kind() != QuestKind::Return; }

    friend bool operator==(const QuestRecord&, const QuestRecord&) = default;
};

// The three test fields of a record that sends the player after a robber knight.
inline bool IsRaubritter(const EventRecord& event) {
    return event.test34 == 8 && event.test42 != 0 && event.test44 == 2;
}

// The quest an event record lists, if it lists one: a record with a giver, whose due year is
// not its start year, and with an item or the three Raubritter values. Inline: a load asks
// this of every record of the event block.
inline std::optional<QuestRecord> ListedQuest(const EventRecord& event) {
    if (event.giver < 0 || event.dueYear == event.startYear)
        return std::nullopt;
    if (event.item == 0 && !IsRaubritter(event))
        return std::nullopt;
    return QuestRecord{
        .giver = event.giver,
        .item = event.item,
        .place = event.place,
        .home = event.home,
        .startYear = event.startYear,
        .startMonth = event.startMonth,
        .startDay = event.startDay,
        .dueYear = event.dueYear,
        .dueMonth = event.dueMonth,
        .dueDay = event.dueDay,
    };
}

// The days from the save game's own date to the quest's due date; none when the line shows
// the start date.
std::optional<int> DaysLeft(const QuestRecord& quest, GameDate saveDate);

}  // namespace core
