// The party's place from the header's location slot, or from its position on the map.
#include "core/party_place.h"

#include "core/bearing.h"
#include "core/quest_names.h"

namespace core {

namespace {

std::optional<int> NearestCityOnMap(const SaveGame& game) {
    const auto party = PartyMapPoint(game.party);
    if (!party)
        return std::nullopt;
    std::optional<int> nearest;
    double nearestPixels = 0;
    for (int slot = 0; slot < LocationTable::kCities; ++slot) {
        const auto city = PlaceMapPoint(game.locations, slot);
        // Skips city slots the save game did not fill and cities off the grid.
        if (!city)
            continue;
        // Measured in pixels because grid steps differ in length: a city two rows down, 8 pixels
        // away, is nearer than one a column across, 16 pixels away.
        const double pixels = BearingBetween(*party, *city).pixels;
        // The strict comparison keeps the lower slot when two cities are equally near.
        if (!nearest || pixels < nearestPixels) {
            nearest = slot;
            nearestPixels = pixels;
        }
    }
    return nearest;
}

}  // namespace

std::optional<std::string> PartyPlaceText(const SaveGame& game) {
    const int slot = game.party.location;
    // A slot at or past the filled count is no place of the table, so the nearest city has to
    // describe the position instead.
    if (slot < game.locations.Count())
        return "in " + std::string(LocationNameOf(game.locations, slot));
    if (const auto city = NearestCityOnMap(game))
        return "near " + std::string(LocationNameOf(game.locations, *city));
    return std::nullopt;
}

}  // namespace core
