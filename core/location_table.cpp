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
    const ByteReader slots(bytes_);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const auto record = static_cast<std::int64_t>(slot) * kRecordSize;
        x_[slot] = slots.S16(record + kLocationX);
        y_[slot] = slots.S16(record + kLocationY);
    }
}

std::string LocationTable::Name(int slot) const {
    std::string name;
    AppendName(name, slot);
    return name;
}

void LocationTable::AppendName(std::string& out, int slot) const {
    if (Contains(slot))
        ByteReader(bytes_).AppendText(out, slot * kRecordSize + kLocationName, kLocationNameWidth);
}

LocationTable& LoadedLocations() {
    static LocationTable table;
    return table;
}
