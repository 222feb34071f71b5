// Decoders of the save-game header and the event record.
#include "core/file_layout.h"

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
    EventRecord event;
    event.startDay = save.S16(at + kStartDay);
    event.startMonth = save.S16(at + kStartMonth);
    event.startYear = save.S16(at + kStartYear);
    event.dueDay = save.S16(at + kDueDay);
    event.dueMonth = save.S16(at + kDueMonth);
    event.dueYear = save.S16(at + kDueYear);
    event.giver = save.S16(at + kGiver);
    event.place = save.S16(at + kPlace);
    event.home = save.S16(at + kHome);
    event.test34 = save.S16(at + kTest34);
    event.test42 = save.S16(at + kTest42);
    event.test44 = save.S16(at + kTest44);
    event.item = save.S16(at + kItem);
    return event;
}
