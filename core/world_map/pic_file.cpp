// Picture files chunk by chunk. A tag the game's map pictures do not use is damage, and so is
// X1, a packed image form never seen in the game's files: either could only be drawn wrong.
#include "core/world_map/pic_file.h"

#include "core/world_map/pic_image.h"
#include "core/world_map/text.h"

#include <cstdio>
#include <string>

namespace world_map {
namespace {

constexpr std::size_t kChunkHeaderSize = 4;

std::string TagName(const std::uint8_t* tag) {
    const auto printable = [](std::uint8_t byte) { return byte > 0x20 && byte < 0x7F; };
    if (printable(tag[0]) && printable(tag[1]))
        return Text("\"", std::string_view(reinterpret_cast<const char*>(tag), 2), "\"");
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%02X 0x%02X", tag[0], tag[1]);
    return hex;
}

bool IsTag(const std::uint8_t* tag, const char* name) {
    return tag[0] == std::uint8_t(name[0]) && tag[1] == std::uint8_t(name[1]);
}

// A palette or an image, of which a file holds one; what is wrong, or nothing.
template <typename T, typename Decode>
std::string TakeOnce(std::optional<T>& slot, const char* kind,
                     std::span<const std::uint8_t> payload, Decode decode) {
    if (slot)
        return Text("it holds a second ", kind);
    Decoded<T> decoded = decode(payload);
    slot = std::move(decoded.value);
    return decoded.damage;
}

// Decodes one chunk's payload into `file`; what is wrong, or nothing.
std::string TakeChunk(const std::uint8_t* tag, std::span<const std::uint8_t> payload,
                      std::size_t offset, PicFile& file) {
    if (IsTag(tag, "M0"))
        return TakeOnce(file.palette, "palette", payload, DecodePaletteChunk);
    if (IsTag(tag, "X0"))
        return TakeOnce(file.image, "image", payload, DecodeImageChunk);
    if (IsTag(tag, "X1"))
        return "its image is in the packed form X1, which the game's map pictures never use";
    return Text("it holds a chunk of unknown kind ", TagName(tag), " at byte ", offset);
}

}  // namespace

Decoded<PicFile> DecodePicFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMostPicFileBytes)
        return Decoded<PicFile>::Damaged(Text("it is longer than a palette and an image can be (",
                                              kMostPicFileBytes, " bytes)"));
    PicFile file;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < kChunkHeaderSize)
            return Decoded<PicFile>::Damaged(
                Text("it ends within the header of a chunk at byte ", at));
        const std::uint8_t* header = bytes.data() + at;
        const std::size_t length = header[2] | header[3] << 8;
        if (length > bytes.size() - at - kChunkHeaderSize)
            return Decoded<PicFile>::Damaged(
                Text("the chunk at byte ", at, " runs past the end of the file"));
        std::string damage =
            TakeChunk(header, bytes.subspan(at + kChunkHeaderSize, length), at, file);
        if (!damage.empty())
            return Decoded<PicFile>::Damaged(std::move(damage));
        at += kChunkHeaderSize + length;
    }
    return {std::move(file), {}};
}

}  // namespace world_map
