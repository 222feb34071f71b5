// Loading and decoding of the location table.
#include "core/location_table.h"

#include <algorithm>
#include <span>

using namespace save_layout;

void LocationTable::Load(const ByteReader& save, std::int64_t blockOffset, int count) {
    const auto records = static_cast<std::size_t>(std::clamp(count, 0, kSlots));
    save.Copy(blockOffset, std::span(bytes_).first(records * kRecordSize));
    // Only the slots an earlier load filled beyond this one's records hold anything to clear.
    const std::size_t filled = std::max(records, filled_);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(records * kRecordSize),
              bytes_.begin() + static_cast<std::ptrdiff_t>(filled * kRecordSize), std::uint8_t{0});
    filled_ = records;
    for (std::size_t slot = 0; slot < filled; ++slot) {
        const std::uint8_t* record = bytes_.data() + slot * kRecordSize;
        x_[slot] = S16At(record + kLocationX);
        y_[slot] = S16At(record + kLocationY);
    }
    citiesOrdered_ = false;
}

const std::array<LocationTable::City, LocationTable::kCities>&
LocationTable::CitiesWestToEast() const {
    if (!citiesOrdered_) {
        for (std::size_t slot = 0; slot < kCities; ++slot)
            citiesWestToEast_[slot] = {x_[slot], y_[slot], static_cast<std::uint8_t>(slot)};
        std::sort(citiesWestToEast_.begin(), citiesWestToEast_.end(),
                  [](const City& a, const City& b) { return a.x < b.x; });
        citiesOrdered_ = true;
    }
    return citiesWestToEast_;
}

std::string_view LocationTable::Name(int slot) const {
    if (!Contains(slot))
        return {};
    return ByteReader(bytes_).TextView(slot * kRecordSize + kLocationName, kLocationNameWidth);
}

std::uint16_t LocationTable::Word(int slot, std::int64_t offset) const {
    if (!Contains(slot))
        return 0;
    return static_cast<std::uint16_t>(ByteReader(bytes_).S16(slot * kRecordSize + offset));
}

LocationTable& LoadedLocations() {
    static LocationTable table;
    return table;
}
