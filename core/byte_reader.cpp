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
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    const auto width = static_cast<std::int64_t>(out.size());
    const std::int64_t first = std::max<std::int64_t>(offset, 0);
    const std::int64_t last = std::min(offset + width, Size());
    if (first < last)
        std::memcpy(out.data() + (first - offset), bytes_.data() + first,
                    static_cast<std::size_t>(last - first));
}
