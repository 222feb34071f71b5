// Keeping the pieces, each written in the format once.
#include "core/text_pieces.h"

#include <algorithm>

TextPieces::Piece TextPieces::Add(std::string_view text) {
    // Grown by doubling, so the room is not cleared again for every piece.
    const std::size_t needed = used_ + TextFormat::MostBytes(text.size()) + kBlock;
    if (store_.size() < needed)
        store_.resize(std::max(needed, 2 * store_.size()));
    char* const start = store_.data() + used_;
    const auto size = static_cast<std::size_t>(format_.Write(text, start) - start);
    const Piece piece{static_cast<std::uint32_t>(used_), static_cast<std::uint32_t>(size)};
    used_ += size;
    return piece;
}
