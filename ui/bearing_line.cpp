// The bearing's words for the quest list's tooltip and the map's.
#include "ui/bearing_line.h"

#include "core/bearing.h"
#include "core/map_point.h"

#include <optional>

namespace {

// Puts a quest's bearing into words, or says which position is missing when there is no bearing.
constexpr const char* kOfTheParty = " of the party";
constexpr const char* kWhereThePartyIs = "Where the party is";
constexpr const char* kPartyUnknown = "Distance unknown: the party's position is unknown";
constexpr const char* kPlaceUnknown = "Distance unknown: the place is unknown";

}  // namespace

std::string BearingLine(const core::SaveGame& game, const core::QuestRecord& quest) {
    // At a distance of zero there is no direction to name, so the fixed phrase replaces the
    // bearing's text.
    if (const std::optional<core::Bearing> bearing = core::QuestBearing(game, quest))
        return bearing->pixels == 0 ? kWhereThePartyIs : core::BearingText(*bearing) + kOfTheParty;
    // The party is checked first: with both positions unknown, the line blames the party's.
    return core::PartyMapPoint(game.party) ? kPlaceUnknown : kPartyUnknown;
}
