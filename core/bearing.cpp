// Distances in map pixels, shown in kilometres, with the compass sectors of the quest lines.
#include "core/bearing.h"

#include "core/nearest_city.h"

#include <cmath>

namespace core {

int Bearing::Kilometres() const {
    return static_cast<int>(std::lround(pixels / kMapPixelsPerKilometre));
}

Bearing BearingBetween(MapPoint from, MapPoint to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // The square root of the exact sum, correctly rounded: equal distances stay equal, and a
    // shorter one never comes out longer. Map pixels fit 16 bits: the map is 5 240 x 3 732.
    return {std::sqrt(dx * dx + dy * dy),
            CompassSector(static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y),
                          static_cast<std::int16_t>(from.x), static_cast<std::int16_t>(from.y))};
}

std::optional<Bearing> QuestBearing(const SaveGame& game, const QuestRecord& quest) {
    const auto party = PartyMapPoint(game.party);
    const auto place = PlaceMapPoint(game.locations, quest.place);
    if (!party || !place)
        return std::nullopt;
    return BearingBetween(*party, *place);
}

std::string BearingText(const Bearing& bearing) {
    if (bearing.pixels == 0)
        return "here";
    return std::to_string(bearing.Kilometres()) + " km " + std::string(SectorName(bearing.sector));
}

}  // namespace core
