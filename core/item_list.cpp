// Finding an item's name by its record.
#include "core/item_list.h"

#include "core/byte_reader.h"
#include "core/file_layout.h"

#include <algorithm>

namespace core {

std::optional<std::string_view> ItemList::Name(int item) const {
    const ByteReader items(bytes_);
    const std::int64_t offset = item_layout::RecordOffset(item);
    if (item < 0 || offset >= items.Size())
        return std::nullopt;
    return items.TextView(offset, item_layout::kRecordSize);
}

int ItemList::Records() const {
    const auto size = static_cast<std::int64_t>(bytes_.size());
    // Rounds up, so a last record cut short by the list's end still counts: a single byte past the
    // header already makes 1.
    const std::int64_t records =
        (size - item_layout::kHeaderSize + item_layout::kRecordSize - 1) / item_layout::kRecordSize;
    // A list shorter than its header can give a negative count, which becomes 0.
    return static_cast<int>(std::max<std::int64_t>(records, 0));
}

}  // namespace core
