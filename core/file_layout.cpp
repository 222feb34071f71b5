// Decoders of the save-game header and the event record.
#include "core/file_layout.h"

#include <array>

using namespace save_layout;

SaveHeader ReadSaveHeader(const ByteReader& save) {
    SaveHeader header;
    header.saveName = save.Text(kSaveName, kSaveNameWidth);
    header.locationText = save.Text(kLocationText, kLocationTextWidth);
    header.year = save.S16(kYear);
    header.month = save.S16(kMonth);
    header.day = save.S16(kDay);
    header.hour = save.S16(kHour);
    return header;
}

EventRecord ReadEventRecord(const ByteReader& save, std::int64_t at) {
    // A record inside the file is decoded where it lies; one that is not is first copied with
    // zero bytes where the file has none. The fields then need no range checks.
    std::array<std::uint8_t, kEventRecordSize> copy;
    const std::uint8_t* bytes = save.Inside(at, kEventRecordSize).data();
    if (!bytes) {
        save.Copy(at, copy);
        bytes = copy.data();
    }
    const auto s16 = [bytes](std::int64_t offset) {
        const auto i = static_cast<std::size_t>(offset);
        return static_cast<std::int16_t>(
            static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
    };
    EventRecord event;
    event.startDay = s16(kStartDay);
    event.startMonth = s16(kStartMonth);
    event.startYear = s16(kStartYear);
    event.dueDay = s16(kDueDay);
    event.dueMonth = s16(kDueMonth);
    event.dueYear = s16(kDueYear);
    event.giver = s16(kGiver);
    event.place = s16(kPlace);
    event.home = s16(kHome);
    event.test34 = s16(kTest34);
    event.test42 = s16(kTest42);
    event.test44 = s16(kTest44);
    event.item = s16(kItem);
    return event;
}
