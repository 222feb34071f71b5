// How far and in which direction a quest's place lies from the party, measured on the map as the
// game draws it, between the centres of the two cells' marks.
#pragma once

#include "core/map_point.h"
#include "core/quest_record.h"
#include "core/save_game.h"

#include <optional>
#include <string>

namespace core {

// The map shows the Empire from the North Sea to the Alps, about 1 300 km from west to east and
// 1 000 km from north to south, on 5 240 x 3 732 pixels: roughly four pixels to a kilometre. A
// kilometre is what a player compares at a glance; the map's cells mean nothing to one.
inline constexpr double kMapPixelsPerKilometre = 4.0;

struct Bearing {
    double pixels = 0;  // between the two centres
    int sector = 0;     // 0..7, N to NW: where the place lies, seen from the party

    // Rounded to whole kilometres.
    int Kilometres() const;
};

Bearing BearingBetween(MapPoint from, MapPoint to);

// From the party to the quest's place; none when either position is unknown.
std::optional<Bearing> QuestBearing(const SaveGame& game, const QuestRecord& quest);

// "85 km NE", or "here" for a place on the party's own cell. cp1252, as every text shown.
std::string BearingText(const Bearing& bearing);

}  // namespace core
