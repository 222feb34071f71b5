// The rules that make an event record a quest of one kind.
#include "core/quest_record.h"

#include "core/location_table.h"

namespace core {

// A slot beyond the table has no coordinates to measure from.
bool QuestRecord::NamesNearestCities() const {
    return place >= LocationTable::kCities && LocationTable::Contains(place);
}

std::optional<int> DaysLeft(const QuestRecord& quest, GameDate saveDate) {
    if (!quest.ShowsDueDate())
        return std::nullopt;
    return DaysBetween(saveDate, quest.Due());
}

}  // namespace core
