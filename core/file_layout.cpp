// Decoder of the save-game header.
#include "core/file_layout.h"

namespace core {

using namespace save_layout;

// The two texts are views into the bytes behind `save`, which must outlive the header; the four
// numbers are copies.
SaveHeader ReadSaveHeader(const ByteReader& save) {
    SaveHeader header;
    header.saveName = save.TextView(kSaveName, kSaveNameWidth);
    header.locationText = save.TextView(kLocationText, kLocationTextWidth);
    header.year = save.S16(kYear);
    header.month = save.S16(kMonth);
    header.day = save.S16(kDay);
    header.hour = save.S16(kHour);
    return header;
}

}  // namespace core
