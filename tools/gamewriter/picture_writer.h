// Writes the game's picture files (PIC): a palette chunk and an image chunk, the image coded as
// the game's decoder reads it. It states the format on its own, apart from the reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gamewriter {

// A colour of the game's palettes: each value 0 to 63.
struct Rgb6 {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // palette indices, row by row

    static Picture Blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    }
    std::uint8_t& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

// How the run-length bytes become LZW codes: each a literal code of its own (what a decoder
// cannot tell from real files, and cheap), or matched against the dictionary as a real
// encoder does, so that decoders meet every kind of code.
enum class Codes { kLiterals, kDictionary };

// A chunk: the two tag letters, the payload's length (u16) and the payload.
std::vector<std::uint8_t> Chunk(const char* tag, std::span<const std::uint8_t> payload);

// The payload of an M0 chunk: first and last index, then the colours.
std::vector<std::uint8_t> PalettePayload(std::span<const Rgb6> colours, std::uint8_t first = 0);

// The payload of an X0 chunk: width, height, the largest code width, then the codes.
std::vector<std::uint8_t> ImagePayload(const Picture& picture, Codes codes = Codes::kLiterals,
                                       int largestWidth = 11);

// A palette chunk, then an image chunk; throws when a chunk would hold more than 65 535 bytes.
std::vector<std::uint8_t> PicFileBytes(std::span<const Rgb6> palette, const Picture& picture,
                                       Codes codes = Codes::kLiterals);

}  // namespace gamewriter
