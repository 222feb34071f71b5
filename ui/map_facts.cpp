// The places from the reader's location table; the party's position from the save game's
// header, which the reader does not keep.
#include "ui/map_facts.h"

#include "core/location_table.h"
#include "core/quest_reader.h"
#include "platform/crt/file_read.h"

#include <cstdint>

namespace {

// The party: the slot of the location it is at (0xFFFF in the wilderness), then x and y.
constexpr std::size_t kPartySlot = 0x7C;
constexpr std::size_t kPartyX = 0x7E;
constexpr std::size_t kPartyY = 0x80;
constexpr std::uint16_t kWilderness = 0xFFFF;

std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::optional<PartyOnMap> PartyOf(const std::string& path) {
    const auto header = crt::ReadFileStart(path, kPartyY + 2);
    if (!header || header->size() < kPartyY + 2)
        return std::nullopt;
    PartyOnMap party;
    party.cell = {static_cast<std::int16_t>(WordAt(*header, kPartyX)),
                  static_cast<std::int16_t>(WordAt(*header, kPartyY))};
    const std::uint16_t slot = WordAt(*header, kPartySlot);
    if (slot != kWilderness && slot < LocationTable::kCities)
        party.city = slot;
    return party;
}

}  // namespace

MapFacts MapFactsOfOpenedSave(const std::string& path) {
    const LocationTable& table = LoadedLocations();
    MapFacts facts;
    facts.places.resize(static_cast<std::size_t>(table.Count()));
    for (int slot = 0; slot < table.Count(); ++slot) {
        facts.places[static_cast<std::size_t>(slot)] = {table.X(slot), table.Y(slot),
                                                        table.Icon(slot), table.Arrival(slot)};
    }
    facts.party = PartyOf(path);
    for (int slot = 0; slot < LocationTable::kCities; ++slot)
        facts.cityNames.push_back(LocationName(slot));
    return facts;
}
