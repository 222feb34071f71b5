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

    explicit TextPieces(const TextFormat& format) : format_(format), store_(kFirstRoom) {}

    const TextFormat& Format() const { return format_; }

    // Keeps a cp1252 text, written in the format.
    Piece Add(std::string_view text);

    char* Copy(Piece piece, char* out) const {
        const char* from = store_.data() + piece.offset;
        for (std::size_t done = 0; done < piece.size; done += kBlock)
            std::memcpy(out + done, from + done, kBlock);
        return out + piece.size;
    }

    // The bytes the pieces take, and forgetting them all.
    std::size_t Size() const { return used_; }
    void Clear() { used_ = 0; }

private:
    // A short list names a few places; a long one grows the room a few times.
    static constexpr std::size_t kFirstRoom = 1024;

    const TextFormat& format_;
    // Each piece is followed by at least a block of room, so its last block can be read whole.
    std::vector<char> store_;
    std::size_t used_ = 0;
};
