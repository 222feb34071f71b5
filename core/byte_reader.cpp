// Decoding of text fields and byte ranges, zero outside the data.
#include "core/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace core {

std::string_view ByteReader::TextView(std::int64_t offset, std::int64_t width) const {
    // Before the start the field reads as zero bytes, so its text is empty at once.
    if (offset < 0 || offset >= Size() || width <= 0)
        return {};
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset);
    const auto available = static_cast<std::size_t>(std::min(width, Size() - offset));
    const void* zero = std::memchr(start, 0, available);
    return {start,
            zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - start) : available};
}

void ByteReader::Copy(std::int64_t offset, std::span<std::uint8_t> out) const {
    const auto width = static_cast<std::int64_t>(out.size());
    // The part of `out` that the data covers, as offsets into the data.
    const std::int64_t first = std::max<std::int64_t>(offset, 0);
    const std::int64_t last = std::min(offset + width, Size());
    // memset and memcpy: a block of events far past the end is tens of kilobytes of zeros.
    // An empty span may have no data at all, which neither may be given.
    if (out.empty())
        return;
    if (first >= last) {
        std::memset(out.data(), 0, out.size());
        return;
    }
    const auto before = out.first(static_cast<std::size_t>(first - offset));
    const auto after = out.subspan(static_cast<std::size_t>(last - offset));
    std::memset(before.data(), 0, before.size());
    std::memcpy(out.data() + before.size(), bytes_.data() + first,
                static_cast<std::size_t>(last - first));
    std::memset(after.data(), 0, after.size());
}

}  // namespace core
