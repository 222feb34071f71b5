// Texts written once in an output's format and then copied into many lines, a block of 32
// bytes at a time: a long list names the same places, items and givers again and again.
#pragma once

#include "core/text_format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class TextPieces {
public:
    struct Piece {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };

    // A copy moves whole blocks: its target needs room for the piece rounded up to a block.
    static constexpr std::size_t kBlock = 32;

    // `store` is only room: what it held before is overwritten, and it is kept for the next run.
    TextPieces(const TextFormat& format, std::vector<char>& store)
        : format_(format), store_(store) {}

    const TextFormat& Format() const { return format_; }

    // Keeps a cp1252 text, written in the format.
    Piece Add(std::string_view text);

    // Keeps bytes already written in the format, as they stand.
    Piece AddWritten(std::string_view written);

    char* Copy(Piece piece, char* out) const {
        // The first block whatever the size: most pieces are shorter than one.
        const char* from = store_.data() + piece.offset;
        std::size_t done = 0;
        do {
            std::memcpy(out + done, from + done, kBlock);
            done += kBlock;
        } while (done < piece.size);
        return out + piece.size;
    }

    // The bytes the pieces take, and forgetting them all.
    std::size_t Size() const { return used_; }
    void Clear() { used_ = 0; }

private:
    // Room for `most` more bytes and a block after them; the pointer holds until the next Add.
    char* Room(std::size_t most);
    Piece Keep(std::size_t size);

    // A short list names a few places; a long one grows the room a few times.
    static constexpr std::size_t kFirstRoom = 1024;

    const TextFormat& format_;
    // Each piece is followed by at least a block of room, so its last block can be read whole.
    std::vector<char>& store_;
    std::size_t used_ = 0;
};
