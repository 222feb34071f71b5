// The demo world, its map and its save games. Coordinates come from the cities' latitude and
// longitude, so the nearest cities and compass sectors of the demo look right on the map.
#include "tools/gamewriter/demo_game.h"

#include "tools/gamewriter/demo_map.h"
#include "tools/gamewriter/game_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamewriter {
namespace {

struct City {
    const char* name;  // in the game's spelling: "{" is ö, "|" is ü
    double latitude;
    double longitude;
};

constexpr std::array<City, 92> kCities = {{
    {"L|beck", 53.87, 10.69},
    {"Hamburg", 53.55, 9.99},
    {"Bremen", 53.08, 8.80},
    {"L|neburg", 53.25, 10.41},
    {"Wismar", 53.89, 11.47},
    {"Rostock", 54.09, 12.10},
    {"Stralsund", 54.31, 13.09},
    {"Stettin", 53.43, 14.55},
    {"Berlin", 52.52, 13.40},
    {"Brandenburg", 52.41, 12.53},
    {"Frankfurt/Oder", 52.34, 14.55},
    {"Magdeburg", 52.13, 11.63},
    {"Braunschweig", 52.27, 10.52},
    {"Hannover", 52.37, 9.73},
    {"Hildesheim", 52.15, 9.95},
    {"Goslar", 51.91, 10.43},
    {"Halberstadt", 51.90, 11.05},
    {"Quedlinburg", 51.79, 11.15},
    {"Halle", 51.48, 11.97},
    {"Leipzig", 51.34, 12.37},
    {"Meissen", 51.16, 13.47},
    {"Dresden", 51.05, 13.74},
    {"G{rlitz", 51.15, 14.99},
    {"Breslau", 51.11, 17.03},
    {"Prag", 50.08, 14.44},
    {"Pilsen", 49.75, 13.38},
    {"Eger", 50.08, 12.37},
    {"Br|nn", 49.19, 16.61},
    {"Olm|tz", 49.59, 17.25},
    {"Wien", 48.21, 16.37},
    {"Linz", 48.31, 14.29},
    {"Passau", 48.57, 13.43},
    {"Regensburg", 49.01, 12.10},
    {"Landshut", 48.54, 12.15},
    {"M|nchen", 48.14, 11.58},
    {"Salzburg", 47.81, 13.05},
    {"Innsbruck", 47.27, 11.40},
    {"Augsburg", 48.37, 10.90},
    {"Ulm", 48.40, 9.99},
    {"N{rdlingen", 48.85, 10.49},
    {"N|rnberg", 49.45, 11.08},
    {"Bamberg", 49.89, 10.89},
    {"W|rzburg", 49.79, 9.95},
    {"Rothenburg", 49.38, 10.18},
    {"Heilbronn", 49.14, 9.22},
    {"Stuttgart", 48.78, 9.18},
    {"Esslingen", 48.74, 9.31},
    {"T|bingen", 48.52, 9.06},
    {"Konstanz", 47.66, 9.18},
    {"Basel", 47.56, 7.59},
    {"Z|rich", 47.38, 8.54},
    {"Bern", 46.95, 7.45},
    {"Freiburg", 47.99, 7.85},
    {"Strassburg", 48.57, 7.75},
    {"Colmar", 48.08, 7.36},
    {"Metz", 49.12, 6.18},
    {"Nancy", 48.69, 6.18},
    {"Luxemburg", 49.61, 6.13},
    {"Trier", 49.75, 6.64},
    {"Speyer", 49.32, 8.43},
    {"Worms", 49.63, 8.36},
    {"Heidelberg", 49.40, 8.67},
    {"Mainz", 50.00, 8.27},
    {"Frankfurt", 50.11, 8.68},
    {"Wetzlar", 50.56, 8.50},
    {"Marburg", 50.81, 8.77},
    {"Fulda", 50.55, 9.68},
    {"Kassel", 51.31, 9.48},
    {"G{ttingen", 51.54, 9.93},
    {"Erfurt", 50.98, 11.03},
    {"M|hlhausen", 51.21, 10.45},
    {"Koblenz", 50.36, 7.59},
    {"Bonn", 50.74, 7.10},
    {"K{ln", 50.94, 6.96},
    {"Aachen", 50.78, 6.08},
    {"J|lich", 50.92, 6.36},
    {"D|sseldorf", 51.23, 6.78},
    {"Duisburg", 51.43, 6.76},
    {"Dortmund", 51.51, 7.47},
    {"Soest", 51.57, 8.11},
    {"M|nster", 51.96, 7.63},
    {"Osnabr|ck", 52.28, 8.05},
    {"Paderborn", 51.72, 8.75},
    {"Minden", 52.29, 8.92},
    {"Utrecht", 52.09, 5.12},
    {"Nimwegen", 51.84, 5.86},
    {"L|ttich", 50.63, 5.57},
    {"Br|ssel", 50.85, 4.35},
    {"Gent", 51.05, 3.72},
    {"Br|gge", 51.21, 3.22},
    {"Antwerpen", 51.22, 4.40},
    {"Groningen", 53.22, 6.57},
}};

constexpr std::size_t kPlaces = 420 - 92;

const std::vector<std::string> kItems = {
    "Empty Slot",
    "Silver Chalice",
    "Holy Relic",
    "Sealed Letter",
    "Gold Ring",
    "Book of Hours",
    "Alchemical Flask",
    "Saint's Finger Bone",
    "Bishop's Crozier",
    "Merchant's Ledger",
    "Cask of Rhine Wine",
    "Bolt of Flemish Cloth",
    "Pepper Sack",
    "Amber Necklace",
    "Ivory Casket",
    "Herbal Remedy",
    "Signet Ring",
    "Jeweled Dagger",
    "Map of the Alps",
    "Letter of Credit",
    "Ancient Scroll",
    "Crystal Orb",
    "Silver Candlestick",
    "Reliquary Box",
    "Pilgrim's Badge",
    "Salt Barrel",
    "Bag of Florins",
    "Hunting Falcon",
    "Iron Key",
    "Copper Ingots",
    "Bundle of Furs",
    "Illuminated Psalter",
    "Stolen Chalice",
    "Ransom Note",
    "Wax Seal",
    "Apothecary Scales",
    "Lute",
    "Chess Set",
    "Golden Spur",
    "Cloak of St. Martin",
};

// A small fixed generator, so the demo bytes never depend on the standard library's.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint32_t>(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    std::uint32_t state_;
};

Location CityLocation(const City& city) {
    const MapCell cell = DemoCellOf({city.longitude, city.latitude});
    return {static_cast<std::int16_t>(cell.x), static_cast<std::int16_t>(cell.y), city.name};
}

// Every place gets its own name: 24 beginnings times 14 endings.
constexpr std::array<const char*, 24> kNameStarts = {
    "Sch{n", "Gr|n",   "M|hl",    "H{hen",   "Raben",  "Falken",  "Br|ck",   "Eich",
    "Wolfs", "K{nigs", "Lind",    "Stein",   "Birken", "Hirsch",  "D|rr",    "Rosen",
    "Adler", "Tann",   "Weissen", "Schwarz", "Otten",  "Finster", "Klingen", "Eber",
};
constexpr std::array<const char*, 14> kNameEnds = {
    "fels", "au",  "berg", "stein", "bach",  "eck", "thal",
    "wald", "hof", "burg", "feld",  "horst", "egg", "wang",
};
static_assert(kNameStarts.size() * kNameEnds.size() >= kPlaces);

// The kinds of place by their icon words: castle, monastery, village, inn (a village of the
// second kind), ruined castle, mines.
constexpr std::array<std::int16_t, 6> kIconOfKind = {1, 3, 8, 10, 26, 6};

// At most 20 characters: the longest kind word and stem make exactly 20.
std::string PlaceName(int kind, std::size_t index) {
    const std::string stem = std::string(kNameStarts[index % kNameStarts.size()]) +
                             kNameEnds[index / kNameStarts.size()];
    switch (kind) {
    case 0:
        return "Burg " + stem;
    case 1:
        return "Kloster " + stem;
    case 2:
        return stem + "dorf";
    case 3:
        return "Gasthof " + stem;
    case 4:
        return "Ruine " + stem;
    default:
        return stem + " Mine";
    }
}

std::vector<Location> Cities() {
    std::vector<Location> cities;
    for (const City& city : kCities)
        cities.push_back(CityLocation(city));
    return cities;
}

// Within about 40 km of a city and on land; each names its kind.
std::vector<Location> World(const std::vector<Location>& cities, const TerrainMap& terrain) {
    constexpr std::uint8_t kSea = 1;
    std::vector<Location> world = cities;
    Random random(1402);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        Location place;
        do {
            const Location& near = cities[static_cast<std::size_t>(random.Below(92))];
            place.x = static_cast<std::int16_t>(
                std::clamp(near.x + random.Between(-13, 13), 0, terrain.width - 1));
            place.y = static_cast<std::int16_t>(
                std::clamp(near.y + random.Between(-42, 42), 0, terrain.height - 1));
        } while (terrain.codes[static_cast<std::size_t>(place.y) * terrain.width + place.x] ==
                 kSea);
        const int kind = random.Below(6);
        place.name = PlaceName(kind, i);
        place.icon = kIconOfKind[static_cast<std::size_t>(kind)];
        place.arrival = 0;
        world.push_back(place);
    }
    return world;
}

// Where the party is: in a city, or in the wilderness so many cells east and south of it.
struct DemoParty {
    int city;
    int east = 0;
    int south = 0;
};

struct DemoSave {
    const char* fileName;
    const char* saveName;
    const char* locationText;
    std::int16_t year, month, day, hour;
    std::uint8_t shift;
    int events;      // records in the event table
    int openQuests;  // of them listed
    std::size_t locations;
    LocalTime written;
    DemoParty party;
};

constexpr int kWismar = 4, kNuernberg = 40, kBamberg = 41, kFulda = 66, kKoeln = 73;

constexpr std::array<DemoSave, 4> kSaves = {{
    {"DKSAVE0.SAV",
     "Die Wanderer",
     "K{ln",
     1400,
     4,
     12,
     9,
     0,
     140,
     9,
     392,
     {2024, 3, 2, 18, 4, 10},
     {kKoeln}},
    {"DKSAVE1.SAV",
     "Fahrende Gesellen",
     "Kloster M|hlberg",
     1402,
     9,
     3,
     16,
     1,
     280,
     24,
     410,
     {2024, 5, 19, 21, 37, 44},
     {kFulda, 3, 10}},
    {"DKSAVE3.SAV",
     "Br|der vom Rhein",
     "N|rnberg",
     1404,
     1,
     27,
     11,
     2,
     460,
     52,
     420,
     {2024, 6, 8, 9, 15, 2},
     {kNuernberg}},
    {"DKSAVE12.SAV",
     "L|becker Bund",
     "Wismar",
     1401,
     11,
     30,
     20,
     0,
     200,
     14,
     400,
     {2024, 6, 7, 23, 59, 58},
     {kWismar}},
}};

// The party of DKSAVE3.SAV five days earlier, on its way from Bamberg to Nürnberg.
constexpr DemoSave kDaysBefore = {
    "DKSAVE2.SAV", "Br|der vom Rhein",     "Bamberg",       1404, 1, 22, 8, 2, 460, 52,
    420,           {2024, 6, 8, 8, 2, 40}, {kBamberg, 0, 8}};
constexpr std::size_t kDaysBeforeLater = 2;  // the save game of kSaves it comes before

// The due year of a quest whose item is still to be fetched.
constexpr std::int16_t kToFetch = 1499;

constexpr std::array<std::int16_t, 8> kGivers = {0, 4, 5, 6, 7, 8, 9, 10};

std::int16_t AnyCity(Random& random) {
    return static_cast<std::int16_t>(random.Below(92));
}

std::int16_t AnyPlace(Random& random, std::size_t locations) {
    return static_cast<std::int16_t>(random.Between(92, static_cast<int>(locations) - 1));
}

std::int16_t AnyItem(Random& random) {
    return static_cast<std::int16_t>(random.Between(1, static_cast<int>(kItems.size()) - 1));
}

// A month count from year 0, and back to year and month (counted from 0).
int Months(int year, int month) {
    return year * 12 + month;
}

void SetDate(std::int16_t& year, std::int16_t& month, std::int16_t& day, int months,
             int dayOfMonth) {
    year = static_cast<std::int16_t>(months / 12);
    month = static_cast<std::int16_t>(months % 12);
    day = static_cast<std::int16_t>(dayOfMonth);
}

// Started up to a year and a half before the save, due from two months before it (a few
// quests the player let run out) to a year and a half after it.
void Dates(Random& random, Event& event, const DemoSave& save) {
    const int now = Months(save.year, save.month);
    const int start = now - random.Between(1, 18);
    SetDate(event.startYear, event.startMonth, event.startDay, start, random.Between(1, 28));
    SetDate(event.dueYear, event.dueMonth, event.dueDay,
            std::max(start + 1, now + random.Between(-2, 18)), random.Between(1, 28));
    // A due year equal to the start year marks a finished quest; such an open one was begun the
    // year before, so its due date stays as drawn.
    if (event.dueYear == event.startYear)
        --event.startYear;
}

// One of the three kinds of open quest.
Event OpenQuest(Random& random, const DemoSave& save, int kind) {
    Event event;
    Dates(random, event, save);
    event.giver = kGivers[static_cast<std::size_t>(random.Below(static_cast<int>(kGivers.size())))];
    event.home = AnyCity(random);
    if (kind == 0) {  // return an item to its owner in a city
        event.item = AnyItem(random);
        event.place = AnyCity(random);
    } else if (kind == 1) {  // fetch an item from a place outside the cities
        event.item = AnyItem(random);
        event.place = AnyPlace(random, save.locations);
        event.dueYear = kToFetch;
    } else {  // a robber knight in his castle
        event.giver = random.Below(2) ? 9 : 10;
        event.place = AnyPlace(random, save.locations);
        event.test34 = 8;
        event.test42 = static_cast<std::int16_t>(random.Between(1, 9));
        event.test44 = 2;
        if (random.Below(4) == 0)
            event.dueYear = kToFetch;
    }
    return event;
}

// A record that is not listed: a plain event, a finished quest, or a near miss of a robber knight.
Event OtherEvent(Random& random, const DemoSave& save) {
    Event event = OpenQuest(random, save, random.Below(3));
    switch (random.Below(4)) {
    case 0:
        event.giver = -1;
        break;
    case 1:
        event.dueYear = event.startYear;
        break;
    case 2:
        event.item = 0;
        event.test34 = static_cast<std::int16_t>(random.Below(8));
        break;
    default:
        event.item = 0;
        event.test34 = 8;
        event.test44 = 1;
        break;
    }
    return event;
}

// The header's fields, the party's position among them.
void SetHeader(SaveGame& save, const DemoSave& demo, const std::vector<Location>& world) {
    save.saveName = demo.saveName;
    save.locationText = demo.locationText;
    save.year = demo.year;
    save.month = demo.month;
    save.day = demo.day;
    save.hour = demo.hour;
    save.shift = demo.shift;
    const Location& city = world.at(static_cast<std::size_t>(demo.party.city));
    const bool inTheCity = demo.party.east == 0 && demo.party.south == 0;
    save.partyLocation = inTheCity ? static_cast<std::uint16_t>(demo.party.city) : 0xFFFF;
    save.partyX = static_cast<std::int16_t>(city.x + demo.party.east);
    save.partyY = static_cast<std::int16_t>(city.y + demo.party.south);
}

SaveGame MakeSave(const DemoSave& demo, const std::vector<Location>& world, std::uint32_t seed) {
    SaveGame save;
    SetHeader(save, demo, world);
    save.locations.assign(world.begin(),
                          world.begin() + static_cast<std::ptrdiff_t>(demo.locations));
    Random random(seed);
    // Open quests spread evenly through the table, the other events between them.
    for (int i = 0, listed = 0; i < demo.events; ++i) {
        const bool open =
            i * demo.openQuests / demo.events != (i + 1) * demo.openQuests / demo.events;
        save.events.push_back(open ? OpenQuest(random, demo, listed++ % 3)
                                   : OtherEvent(random, demo));
    }
    return save;
}

bool Listed(const Event& event) {
    return event.giver >= 0 && event.dueYear != event.startYear && event.item != 0;
}

// The first record of the events that `wanted` takes, of a quest begun before the year of the
// save games, so that a due date in that year lists it.
Event& FirstOf(std::vector<Event>& events, auto wanted) {
    const auto found = std::find_if(events.begin(), events.end(), [&](const Event& event) {
        return wanted(event) && event.item != 0 && event.startYear < kDaysBefore.year;
    });
    if (found == events.end())
        throw std::logic_error("the demo's events hold no such record");
    return *found;
}

// The same party some days before `later`: the last quest of `later` whose item is to be fetched
// was begun in those days, and two quests listed then ended in them, one finished (its due year
// set to its start year, which the game's list takes for a finished quest) and one expired (its
// record cleared). Both stand early in the event table, so the quests after them were numbered
// two higher before.
SaveGame DaysBefore(SaveGame& later, const std::vector<Location>& world) {
    const auto toFetch = std::find_if(later.events.rbegin(), later.events.rend(), [](auto& event) {
        return Listed(event) && event.dueYear == kToFetch;
    });
    if (toFetch == later.events.rend())
        throw std::logic_error("the demo's events hold no quest to fetch");
    toFetch->startYear = kDaysBefore.year;
    toFetch->startMonth = kDaysBefore.month;
    toFetch->startDay = static_cast<std::int16_t>(kDaysBefore.day + 3);

    SaveGame earlier = later;
    SetHeader(earlier, kDaysBefore, world);
    earlier.events[static_cast<std::size_t>(toFetch.base() - later.events.begin() - 1)].giver = -1;
    Event& finished = FirstOf(earlier.events, [](const Event& event) {
        return event.giver >= 0 && event.dueYear == event.startYear;
    });
    finished.dueYear = kDaysBefore.year;
    finished.dueMonth = 4;
    finished.dueDay = 10;
    Event& expired = FirstOf(earlier.events, [](const Event& event) { return event.giver < 0; });
    expired.giver = 7;  // the Hanseatic League
    expired.dueYear = kDaysBefore.year;
    expired.dueMonth = kDaysBefore.month;
    expired.dueDay = static_cast<std::int16_t>(kDaysBefore.day + 2);
    return earlier;
}

void WriteSave(const std::filesystem::path& directory, const DemoSave& demo, const SaveGame& save) {
    const auto path = directory / "SAVES" / demo.fileName;
    WriteFile(path, SaveGameBytes(save));
    SetLastWriteTime(path, demo.written);
}

}  // namespace

void WriteDemoGame(const std::filesystem::path& directory) {
    WriteFile(directory / "darkland.lst", ItemListBytes(kItems));
    std::filesystem::create_directories(directory / "SAVES");
    const std::vector<Location> cities = Cities();
    const TerrainMap terrain = DemoTerrain(cities);
    WriteMapFiles(directory, terrain, DemoSheetBytes(0), DemoSheetBytes(1));
    const std::vector<Location> world = World(cities, terrain);
    std::uint32_t seed = 7;
    for (std::size_t i = 0; i < kSaves.size(); ++i) {
        SaveGame save = MakeSave(kSaves[i], world, seed++);
        if (i == kDaysBeforeLater)
            WriteSave(directory, kDaysBefore, DaysBefore(save, world));
        WriteSave(directory, kSaves[i], save);
    }
}

}  // namespace gamewriter
