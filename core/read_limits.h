// How far into the item list the reader can ever address. Bytes beyond can change nothing it
// shows, so a longer file is read only this far and fits in a small, fixed memory. (The save
// game is read at the offsets it decodes, so it needs no limit.)
#pragma once

#include "core/file_layout.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace core {

namespace read_limits {

// An item index is an s16: the record of the largest one ends here.
inline constexpr std::size_t kItemList =
    item_layout::RecordOffset(std::numeric_limits<std::int16_t>::max()) + item_layout::kRecordSize;

static_assert(kItemList == 1'507'331);

}  // namespace read_limits

}  // namespace core
