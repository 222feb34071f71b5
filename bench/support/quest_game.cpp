// The benchmarks' save games: a fixed world of 92 cities and 328 other places, and events that
// cycle through the three kinds of listed quest. Always the same bytes for the same size.
#include "bench/support/quest_game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench {
namespace {

// Builds save games in memory and writes them out with the item list. QuestSave joins a world that
// is the same for every size with events drawn from a generator seeded by the event count. The
// place numbers in events are positions in that world, so cities must fill the first slots and the
// other places the rest.
constexpr int kCities = 92;
constexpr int kSlots = 420;
constexpr int kItems = 40;

// A small fixed generator, so the bytes never depend on the standard library's.
class Random {
public:
    // The seed must not be 0: shifting and xoring 0 gives 0 again, so Below would return 0 for
    // ever.
    explicit Random(std::uint32_t seed) : state_(seed) {}
    // Advances the state, then takes the remainder, giving 0 to bound - 1; bound must be above 0.
    // Adding, dropping or reordering calls changes all the values after them.
    int Below(int bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t state_;
};

// Names in the game's spelling, some with "{" and "|" for the letters it spells so.
std::vector<gamewriter::Location> World() {
    Random random(92);
    std::vector<gamewriter::Location> world;
    for (int slot = 0; slot < kSlots; ++slot) {
        gamewriter::Location place;
        place.x = static_cast<std::int16_t>(random.Below(1100));
        place.y = static_cast<std::int16_t>(random.Below(1000));
        // Slots 0 to 91 become cities, 92 to 419 the other places.
        place.name = (slot < kCities ? "St{dt " : "Burg H|gel ") + std::to_string(slot);
        world.push_back(place);
    }
    return world;
}

std::vector<std::string> Items() {
    std::vector<std::string> names;
    for (int item = 0; item < kItems; ++item)
        names.push_back("Silver Reliquary " + std::to_string(item));
    return names;
}

// Return, Get and Raubritter in turn, each at a place outside the cities.
gamewriter::Event Quest(Random& random, int index) {
    gamewriter::Event event;
    event.startYear = 1401;
    event.startMonth = static_cast<std::int16_t>(random.Below(12));
    event.startDay = static_cast<std::int16_t>(1 + random.Below(28));
    event.dueYear = 1402;
    event.dueMonth = static_cast<std::int16_t>(random.Below(12));
    event.dueDay = static_cast<std::int16_t>(1 + random.Below(28));
    event.giver = static_cast<std::int16_t>(random.Below(11));
    // 92 + Below(328) gives 92 to 419, so a city is never picked here.
    event.place = static_cast<std::int16_t>(kCities + random.Below(kSlots - kCities));
    event.home = static_cast<std::int16_t>(random.Below(kCities));
    switch (index % 3) {
    case 0:
        // 1 + Below(39) gives 1 to 39; item 0 is in the list but no quest uses it.
        event.item = static_cast<std::int16_t>(1 + random.Below(kItems - 1));
        break;
    case 1:
        event.item = static_cast<std::int16_t>(1 + random.Below(kItems - 1));
        // Replaces the 1402 set above; the year is all that sets this case apart from the one
        // before.
        event.dueYear = 1499;
        break;
    default:
        event.test34 = 8;
        // Like the other two cases this draws one number, so an event takes eight draws whatever
        // its kind.
        event.test42 = static_cast<std::int16_t>(1 + random.Below(9));
        event.test44 = 2;
        break;
    }
    return event;
}

std::string TwoCharacterSuffix(int copy) {
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Two base 36 digits, the high one first: copy 10 gives "0A", copy 37 gives "11". Only copies
    // 0 to 1295 get names of their own, as 1296 comes round to "00".
    return {digits[copy / 36 % 36], digits[copy % 36]};
}

}  // namespace

gamewriter::SaveGame QuestSave(int events) {
    gamewriter::SaveGame save;
    save.saveName = "Die Br|der";
    save.locationText = "N|rnberg";
    save.year = 1401;
    save.month = 5;
    save.day = 17;
    save.hour = 9;
    save.locations = World();
    // The odd multiplier gives each event count its own seed, and the 1 keeps the seed from being
    // 0 when there are no events.
    Random random(static_cast<std::uint32_t>(events) * 2654435761u + 1);
    for (int i = 0; i < events; ++i)
        save.events.push_back(Quest(random, i));
    return save;
}

void WriteQuestGame(const std::filesystem::path& directory, int events) {
    gamewriter::WriteFile(directory / "darkland.lst", gamewriter::ItemListBytes(Items()));
    std::filesystem::create_directories(directory / "SAVES");
    gamewriter::WriteFile(directory / "SAVES" / ("DKSAVE" + std::string(kQuestSuffix) + ".SAV"),
                          gamewriter::SaveGameBytes(QuestSave(events)));
}

void WriteManySaves(const std::filesystem::path& directory, int events, int copies) {
    gamewriter::WriteFile(directory / "darkland.lst", gamewriter::ItemListBytes(Items()));
    std::filesystem::create_directories(directory / "SAVES");
    // Made once, since the copies differ only in their file names.
    const std::vector<std::uint8_t> bytes = gamewriter::SaveGameBytes(QuestSave(events));
    for (int copy = 0; copy < copies; ++copy)
        gamewriter::WriteFile(directory / "SAVES" / ("DKSAVE" + TwoCharacterSuffix(copy) + ".SAV"),
                              bytes);
}

}  // namespace bench
