// Loading and decoding of the location table.
#include "core/location_table.h"

#include <algorithm>
#include <numeric>
#include <span>

using namespace save_layout;

void LocationTable::Load(const ByteReader& save, std::int64_t blockOffset, int count) {
    const auto records = static_cast<std::size_t>(std::clamp(count, 0, kSlots));
    const auto loaded = std::span(bytes_).first(records * kRecordSize);
    save.Copy(blockOffset, loaded);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(loaded.size()), bytes_.end(),
              std::uint8_t{0});
    const ByteReader slots(bytes_);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const auto record = static_cast<std::int64_t>(slot) * kRecordSize;
        x_[slot] = slots.S16(record + kLocationX);
        y_[slot] = slots.S16(record + kLocationY);
    }
    std::iota(citiesWestToEast_.begin(), citiesWestToEast_.end(), std::uint8_t{0});
    std::ranges::sort(citiesWestToEast_, {}, [this](std::uint8_t slot) { return x_[slot]; });
}

std::string_view LocationTable::Name(int slot) const {
    if (!Contains(slot))
        return {};
    return ByteReader(bytes_).TextView(slot * kRecordSize + kLocationName, kLocationNameWidth);
}

LocationTable& LoadedLocations() {
    static LocationTable table;
    return table;
}
