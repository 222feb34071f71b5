// Decoding of the location block.
#include "core/location_table.h"

#include "core/byte_reader.h"
#include "core/file_layout.h"
#include "core/game_text.h"

#include <algorithm>

namespace core {

using namespace save_layout;

const Location LocationTable::kNoLocation;

LocationTable::LocationTable(std::span<const std::uint8_t> block, int count) {
    const ByteReader records(block);
    // Keeps every index of the loop inside slots_, and Count() with it; a negative count leaves
    // the table empty.
    count_ = std::clamp(count, 0, kSlots);
    for (int slot = 0; slot < count_; ++slot) {
        const std::int64_t record = std::int64_t{slot} * kLocationRecordSize;
        Location& location = slots_[static_cast<std::size_t>(slot)];
        location.x = records.S16(record + kLocationX);
        location.y = records.S16(record + kLocationY);
        location.icon = records.U16(record + kLocationIcon);
        location.arrival = records.U16(record + kLocationArrival);
        // The view is cut at the name's end, so its size is the length to keep. The copy below
        // checks no bounds: kLocationNameWidth must not exceed the 20 characters of
        // Location::name.
        const std::string_view name = records.TextView(record + kLocationName, kLocationNameWidth);
        std::ranges::copy(name, location.name.begin());
        location.nameSize = static_cast<std::uint8_t>(name.size());
        // Converts the table's own copy, as the block is read-only, and so has to follow the copy.
        TranslateGameText(std::span(location.name).first(name.size()));
    }
}

}  // namespace core
