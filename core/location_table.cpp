// Loading and decoding of the location table.
#include "core/location_table.h"

#include <algorithm>
#include <span>

using namespace save_layout;

void LocationTable::Load(const ByteReader& save, std::int64_t blockOffset, int count) {
    const auto records = static_cast<std::size_t>(std::clamp(count, 0, kSlots));
    const auto loaded = std::span(bytes_).first(records * kRecordSize);
    save.Copy(blockOffset, loaded);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(loaded.size()), bytes_.end(),
              std::uint8_t{0});
}

ByteReader LocationTable::Slot(int slot) const {
    if (!Contains(slot))
        return ByteReader();
    return ByteReader(std::span(bytes_).subspan(static_cast<std::size_t>(slot) * kRecordSize,
                                                kRecordSize));
}

int LocationTable::X(int slot) const { return Slot(slot).S16(kLocationX); }

int LocationTable::Y(int slot) const { return Slot(slot).S16(kLocationY); }

std::string LocationTable::Name(int slot) const {
    return Slot(slot).Text(kLocationName, kLocationNameWidth);
}

LocationTable& LoadedLocations() {
    static LocationTable table;
    return table;
}
