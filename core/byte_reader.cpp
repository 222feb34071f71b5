// Decoding of text fields and byte ranges, zero outside the data.
#include "core/byte_reader.h"

#include <algorithm>
#include <cstring>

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
    if (first >= last) {
        std::ranges::fill(out, std::uint8_t{0});
        return;
    }
    const auto before = out.first(static_cast<std::size_t>(first - offset));
    const auto after = out.subspan(static_cast<std::size_t>(last - offset));
    std::ranges::fill(before, std::uint8_t{0});
    std::memcpy(out.data() + before.size(), bytes_.data() + first,
                static_cast<std::size_t>(last - first));
    std::ranges::fill(after, std::uint8_t{0});
}
