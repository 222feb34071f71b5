// A save game's length against the end of its location block, as its counts place it.
#include "core/save_extent.h"

#include "core/byte_reader.h"
#include "core/file_layout.h"

#include <array>

namespace core {

SaveExtent ExtentOf(const SaveSource& save) {
    // The array can start out uninitialized because ReadAt fills all of it, with zeros behind the
    // save game's end.
    std::array<std::uint8_t, save_layout::kHeaderSize> header;
    save.ReadAt(0, header);
    return ExtentOf(save, header, save.Size());
}

SaveExtent ExtentOf(const SaveSource& save, std::span<const std::uint8_t> start,
                    std::int64_t size) {
    const ByteReader first(start);
    // A count is taken from `start` only if both its bytes lie there; otherwise it is read from
    // the save game.
    const auto s16 = [&](std::int64_t offset) {
        return offset >= 0 && offset + 2 <= first.Size() ? first.S16(offset) : save.S16(offset);
    };
    const int shift = first.U8(save_layout::kShift);
    const std::int16_t eventCount = s16(save_layout::EventCountOffset(shift));
    // The place of the location count depends on the event count, so the two must be read in this
    // order.
    const std::int16_t locationCount = s16(save_layout::LocationCountOffset(shift, eventCount));
    SaveExtent extent;
    extent.size = size;
    extent.needed = save_layout::SaveGameEnd(shift, eventCount, locationCount);
    extent.countsRead = extent.size >= save_layout::CountsEnd(shift, eventCount);
    return extent;
}

std::string HeldBytesText(const SaveExtent& extent) {
    // A count that was cut off read as zero, which makes `needed` only a lower bound, hence "at
    // least".
    return std::to_string(extent.size) + (extent.countsRead ? " of its " : " of at least ") +
           std::to_string(extent.needed) + " bytes";
}

}  // namespace core
