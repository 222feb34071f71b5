// Byte layout of the game's save games and item list, and the decoders of their records.
// All integers little-endian; s16 fields are signed. Bytes not named here are never read.
#pragma once

#include "core/byte_reader.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace core {

namespace save_layout {

// SaveHeader
inline constexpr std::int64_t kSaveName = 0;
inline constexpr std::int64_t kSaveNameWidth = 21;
inline constexpr std::int64_t kLocationText = 21;
inline constexpr std::int64_t kLocationTextWidth = 80;
inline constexpr std::int64_t kYear = 104;
inline constexpr std::int64_t kMonth = 106;  // counted from 0
inline constexpr std::int64_t kDay = 108;
inline constexpr std::int64_t kHour = 110;
// Where the party is: the location slot it is at (u16, 0xFFFF in the wilderness), and its x and
// y in the units of the location table.
inline constexpr std::int64_t kPartyLocation = 0x7C;
inline constexpr std::int64_t kPartyX = 0x7E;
inline constexpr std::int64_t kPartyY = 0x80;
inline constexpr std::int64_t kShift = 241;  // u8 N: the event block moves by 554 bytes per unit

// The fields the title and summary lines show lie in the first 112 bytes; the header ends with N.
inline constexpr std::int64_t kShownHeaderSize = kHour + 2;
inline constexpr std::int64_t kHeaderSize = kShift + 1;

// The event count Q, the event block, the location count C and the location block follow
// each other; their start moves with N.
inline constexpr std::int64_t kEventCountBase = 393;
inline constexpr std::int64_t kShiftStride = 554;
inline constexpr std::int64_t kEventRecordSize = 48;
inline constexpr std::int64_t kCountSize = 2;

constexpr std::int64_t EventCountOffset(int shift) {
    return kEventCountBase + kShiftStride * shift;
}
constexpr std::int64_t EventOffset(int shift, std::int64_t index) {
    return EventCountOffset(shift) + kCountSize + kEventRecordSize * index;
}
constexpr std::int64_t LocationCountOffset(int shift, std::int64_t eventCount) {
    return EventOffset(shift, eventCount);
}
constexpr std::int64_t LocationBlockOffset(int shift, std::int64_t eventCount) {
    return LocationCountOffset(shift, eventCount) + kCountSize;
}

// EventRecord, offsets within the record
inline constexpr std::int64_t kStartDay = 12;
inline constexpr std::int64_t kStartMonth = 14;  // counted from 0
inline constexpr std::int64_t kStartYear = 16;
inline constexpr std::int64_t kDueDay = 20;
inline constexpr std::int64_t kDueMonth = 22;  // counted from 0
inline constexpr std::int64_t kDueYear = 24;
inline constexpr std::int64_t kGiver = 26;
inline constexpr std::int64_t kPlace = 28;
inline constexpr std::int64_t kHome = 30;
inline constexpr std::int64_t kTest34 = 34;
inline constexpr std::int64_t kTest42 = 42;
inline constexpr std::int64_t kTest44 = 44;
inline constexpr std::int64_t kItem = 46;

// LocationRecord, offsets within the record
inline constexpr std::int64_t kLocationRecordSize = 58;
inline constexpr std::int64_t kLocationIcon = 0;      // u16: the kind of place
inline constexpr std::int64_t kLocationArrival = 12;  // u16
inline constexpr std::int64_t kLocationX = 4;         // grows towards the east
inline constexpr std::int64_t kLocationY = 6;         // grows towards the south
inline constexpr std::int64_t kLocationName = 38;
inline constexpr std::int64_t kLocationNameWidth = 20;

// The end of the location block: how long a save game of these counts is at least; bytes behind
// it are the game's own. A negative count holds no records, and a negative event count moves
// the location block before the event count, which the save game holds all the same.
constexpr std::int64_t SaveGameEnd(int shift, std::int64_t eventCount, std::int64_t locationCount) {
    const std::int64_t locations = LocationBlockOffset(shift, eventCount) +
                                   kLocationRecordSize * std::max<std::int64_t>(locationCount, 0);
    return std::max(EventCountOffset(shift) + kCountSize, locations);
}

// Where the last of the three counts ends: a shorter save game read one of them as zero.
constexpr std::int64_t CountsEnd(int shift, std::int64_t eventCount) {
    return std::max(EventCountOffset(shift), LocationCountOffset(shift, eventCount)) + kCountSize;
}

}  // namespace save_layout

namespace item_layout {

inline constexpr std::int64_t kHeaderSize = 3;
inline constexpr std::int64_t kRecordSize = 46;  // the name is the text at the record's start

constexpr std::int64_t RecordOffset(std::int64_t item) {
    return kHeaderSize + kRecordSize * item;
}

}  // namespace item_layout

// The header fields both the title line and the summary line show; texts as stored, where they
// lie in the save game's bytes.
struct SaveHeader {
    std::string_view saveName;
    std::string_view locationText;
    std::int16_t year = 0;
    std::int16_t month = 0;  // counted from 0
    std::int16_t day = 0;
    std::int16_t hour = 0;
};

SaveHeader ReadSaveHeader(const ByteReader& save);

struct EventRecord {
    std::int16_t startDay = 0;
    std::int16_t startMonth = 0;
    std::int16_t startYear = 0;
    std::int16_t dueDay = 0;
    std::int16_t dueMonth = 0;
    std::int16_t dueYear = 0;
    std::int16_t giver = 0;
    std::int16_t place = 0;
    std::int16_t home = 0;
    std::int16_t test34 = 0;
    std::int16_t test42 = 0;
    std::int16_t test44 = 0;
    std::int16_t item = 0;
};

using EventRecordBytes = std::span<const std::uint8_t, save_layout::kEventRecordSize>;

// The s16 at `kOffset` of an event record.
template <std::int64_t kOffset> std::int16_t EventField(EventRecordBytes record) {
    static_assert(kOffset >= 0 && kOffset + 2 <= save_layout::kEventRecordSize);
    return S16At(record.subspan<kOffset, 2>());
}

// A record's 48 bytes. Inline: a load decodes every record of the event block, most of them
// only to pass over.
inline EventRecord ReadEventRecord(EventRecordBytes record) {
    using namespace save_layout;
    EventRecord event;
    event.startDay = EventField<kStartDay>(record);
    event.startMonth = EventField<kStartMonth>(record);
    event.startYear = EventField<kStartYear>(record);
    event.dueDay = EventField<kDueDay>(record);
    event.dueMonth = EventField<kDueMonth>(record);
    event.dueYear = EventField<kDueYear>(record);
    event.giver = EventField<kGiver>(record);
    event.place = EventField<kPlace>(record);
    event.home = EventField<kHome>(record);
    event.test34 = EventField<kTest34>(record);
    event.test42 = EventField<kTest42>(record);
    event.test44 = EventField<kTest44>(record);
    event.item = EventField<kItem>(record);
    return event;
}

}  // namespace core
