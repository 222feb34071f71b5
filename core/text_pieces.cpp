// Keeping the pieces, each written in the format once.
#include "core/text_pieces.h"

#include <algorithm>

TextPieces::Piece TextPieces::Add(std::string_view text) {
    char* const start = Room(TextFormat::MostBytes(text.size()));
    return Keep(static_cast<std::size_t>(format_.Write(text, start) - start));
}

TextPieces::Piece TextPieces::AddWritten(std::string_view written) {
    std::copy(written.begin(), written.end(), Room(written.size()));
    return Keep(written.size());
}

char* TextPieces::Room(std::size_t most) {
    // Grown by doubling, so the room is not cleared again for every piece.
    const std::size_t needed = used_ + most + kBlock;
    if (store_.size() < needed)
        store_.resize(std::max({needed, 2 * store_.size(), kFirstRoom}));
    return store_.data() + used_;
}

TextPieces::Piece TextPieces::Keep(std::size_t size) {
    const Piece piece{static_cast<std::uint32_t>(used_), static_cast<std::uint32_t>(size)};
    used_ += size;
    return piece;
}
