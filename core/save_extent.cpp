// A save game's length against the end of its location block, as its counts place it.
#include "core/save_extent.h"

#include "core/file_layout.h"

#include <array>

SaveExtent ExtentOf(const SaveSource& save) {
    std::array<std::uint8_t, 1> shiftByte;
    save.ReadAt(save_layout::kShift, shiftByte);
    const int shift = shiftByte[0];
    const std::int16_t eventCount = save.S16(save_layout::EventCountOffset(shift));
    const std::int16_t locationCount =
        save.S16(save_layout::LocationCountOffset(shift, eventCount));
    SaveExtent extent;
    extent.size = save.Size();
    extent.needed = save_layout::SaveGameEnd(shift, eventCount, locationCount);
    extent.countsRead = extent.size >= save_layout::CountsEnd(shift, eventCount);
    return extent;
}

std::string HeldBytesText(const SaveExtent& extent) {
    return std::to_string(extent.size) + (extent.countsRead ? " of its " : " of at least ") +
           std::to_string(extent.needed) + " bytes";
}
