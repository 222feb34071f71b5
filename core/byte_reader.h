// Decodes little-endian fields by offset from a file held in memory; outside the file every
// byte reads as zero, so a short or damaged file still gives defined values.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// The s16 of two bytes.
inline std::int16_t S16At(std::span<const std::uint8_t, 2> bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }

    // Offsets may lie before the start (a negative event count moves them there) or past the end.
    std::uint8_t U8(std::int64_t offset) const {
        return offset >= 0 && offset < Size() ? bytes_[static_cast<std::size_t>(offset)] : 0;
    }
    std::uint16_t U16(std::int64_t offset) const {
        const unsigned low = U8(offset);
        const unsigned high = U8(offset + 1);
        return static_cast<std::uint16_t>(low | (high << 8));
    }
    std::int16_t S16(std::int64_t offset) const { return static_cast<std::int16_t>(U16(offset)); }

    // A fixed-width text field, up to its first zero byte or the field's end, where it lies in
    // the data.
    std::string_view TextView(std::int64_t offset, std::int64_t width) const;

    // Fills `out` from the bytes at offset, with zero bytes where the file has none.
    void Copy(std::int64_t offset, std::span<std::uint8_t> out) const;

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace core
