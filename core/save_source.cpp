// Reads of the save game from its file or from memory, zero outside it either way.
#include "core/save_source.h"

#include "core/byte_reader.h"

void SaveSource::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const {
    if (file_)
        file_->ReadAt(offset, out);
    else
        ByteReader(bytes_).Copy(offset, out);
}
