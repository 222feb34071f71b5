// Writes save games and item lists field by field, for the tests, the fuzz seeds and the demo.
// Every byte that no field names is non-zero junk, so a read at a wrong offset shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gamewriter {

struct Event {
    std::int16_t startDay = 1;
    std::int16_t startMonth = 0;  // counted from 0
    std::int16_t startYear = 1400;
    std::int16_t dueDay = 1;
    std::int16_t dueMonth = 0;  // counted from 0
    std::int16_t dueYear = 1401;
    std::int16_t giver = 0;
    std::int16_t place = 0;
    std::int16_t home = 0;
    std::int16_t test34 = 0;
    std::int16_t test42 = 0;
    std::int16_t test44 = 0;
    std::int16_t item = 0;
};

struct Location {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::string name;  // cut to 20 bytes; shorter names end with a zero byte
    // The words at +0 (the kind of place, which picks its picture on the map) and +0x0C;
    // junk unless set.
    std::optional<std::int16_t> icon = std::nullopt;
    std::optional<std::int16_t> arrival = std::nullopt;
};

struct SaveGame {
    std::string saveName;      // cut to 21 bytes
    std::string locationText;  // cut to 80 bytes
    std::int16_t year = 1400;
    std::int16_t month = 0;  // counted from 0
    std::int16_t day = 1;
    std::int16_t hour = 0;
    std::uint8_t shift = 0;  // N
    // Where the party is: a location slot (0xFFFF: in the wilderness) and x, y.
    std::uint16_t partyLocation = 0xFFFF;
    std::int16_t partyX = 0;
    std::int16_t partyY = 0;
    std::vector<Event> events;
    std::vector<Location> locations;
    // Written into the count fields instead of the number of records, when set.
    std::optional<std::int16_t> eventCount;
    std::optional<std::int16_t> locationCount;
};

std::vector<std::uint8_t> SaveGameBytes(const SaveGame& save);

// Item names are cut to 46 bytes; shorter ones end with a zero byte.
std::vector<std::uint8_t> ItemListBytes(const std::vector<std::string>& names);

// Byte offset of event record `index` and of location slot `slot` in the bytes of `save`.
std::size_t EventRecordOffset(const SaveGame& save, std::size_t index);
std::size_t LocationRecordOffset(const SaveGame& save, std::size_t slot);

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

struct LocalTime {
    int year, month, day, hour, minute, second;  // month 1..12
};

// Sets the file's last-write time, given in local time.
void SetLastWriteTime(const std::filesystem::path& path, LocalTime time);

}  // namespace gamewriter
