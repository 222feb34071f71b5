// Reads of the save game from its file or from memory, zero outside it either way.
#include "core/save_source.h"

#include "core/byte_reader.h"

#include <array>

namespace core {

void SaveSource::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const {
    if (file_)
        file_->ReadAt(offset, out);
    else
        ByteReader(bytes_).Copy(offset, out);
}

std::int16_t SaveSource::S16(std::int64_t offset) const {
    std::array<std::uint8_t, 2> bytes;
    ReadAt(offset, bytes);
    return ByteReader(bytes).S16(0);
}

}  // namespace core
