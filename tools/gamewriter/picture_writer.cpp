// Pictures coded in the game's two stages: runs of equal bytes as `v 0x90 n` (n up to 255, a
// literal 0x90 as 0x90 0x00), then LZW codes packed least significant bit first, 9 bits wide
// and one wider after 256, 512, 1024 ... codes up to the largest width, where the dictionary
// starts again.
#include "tools/gamewriter/picture_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gamewriter {
namespace {

constexpr std::uint8_t kRunMark = 0x90;
constexpr std::size_t kMostPayload = 0xFFFF;
constexpr unsigned kFirstNewCode = 257;

void PutLittle16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

std::vector<std::uint8_t> RunBytes(std::span<const std::uint8_t> pixels) {
    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at < pixels.size();) {
        const std::uint8_t value = pixels[at];
        std::size_t run = 1;
        while (at + run < pixels.size() && pixels[at + run] == value && run < 255)
            ++run;
        out.push_back(value);
        if (value == kRunMark && at > 0)  // the first byte is a literal whatever it is
            out.push_back(0);
        if (run > 1) {
            out.push_back(kRunMark);
            out.push_back(static_cast<std::uint8_t>(run));
        }
        at += run;
    }
    return out;
}

// Codes on the decoder's width schedule, packed least significant bit first.
class CodeWriter {
public:
    explicit CodeWriter(int largestWidth) : largest_(largestWidth) {}

    // True when the code ended its dictionary's block, so the next code starts a new one.
    bool Put(unsigned code) {
        bits_ |= std::uint64_t{code} << count_;
        count_ += width_;
        for (; count_ >= 8; count_ -= 8, bits_ >>= 8)
            bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
        if (--left_ > 0)
            return false;
        if (width_ < largest_) {
            ++width_;
            left_ = 1u << (width_ - 1);
            return false;
        }
        width_ = 9;
        left_ = 256;
        return true;
    }

    std::vector<std::uint8_t> Take() {
        if (count_ > 0)
            bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
        return std::move(bytes_);
    }

private:
    int largest_;
    int width_ = 9;
    unsigned left_ = 256;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// The longest strings the dictionary knows, each added as the string before plus a byte.
std::vector<std::uint8_t> DictionaryCodes(std::span<const std::uint8_t> bytes, int largestWidth) {
    CodeWriter writer(largestWidth);
    const std::size_t size = std::size_t{1} << largestWidth;
    std::vector<std::uint16_t> codeOf(size * 256);   // (string, byte) -> code
    std::vector<std::uint32_t> blockOf(size * 256);  // the block an entry belongs to, from 1
    std::uint32_t block = 1;
    unsigned next = kFirstNewCode;
    int current = -1;
    for (const std::uint8_t byte : bytes) {
        if (current < 0) {
            current = byte;
            continue;
        }
        const std::size_t key = static_cast<std::size_t>(current) * 256 + byte;
        if (blockOf[key] == block) {
            current = codeOf[key];
            continue;
        }
        if (writer.Put(static_cast<unsigned>(current))) {
            ++block;
            next = kFirstNewCode;
        } else {
            codeOf[key] = static_cast<std::uint16_t>(next++);
            blockOf[key] = block;
        }
        current = byte;
    }
    if (current >= 0)
        writer.Put(static_cast<unsigned>(current));
    return writer.Take();
}

std::vector<std::uint8_t> LiteralCodes(std::span<const std::uint8_t> bytes, int largestWidth) {
    CodeWriter writer(largestWidth);
    for (const std::uint8_t byte : bytes)
        writer.Put(byte);
    return writer.Take();
}

}  // namespace

std::vector<std::uint8_t> Chunk(const char* tag, std::span<const std::uint8_t> payload) {
    if (payload.size() > kMostPayload)
        throw std::runtime_error("a " + std::string(tag) + " chunk of " +
                                 std::to_string(payload.size()) + " bytes is too long");
    std::vector<std::uint8_t> out(4 + payload.size());
    out[0] = static_cast<std::uint8_t>(tag[0]);
    out[1] = static_cast<std::uint8_t>(tag[1]);
    out[2] = static_cast<std::uint8_t>(payload.size() & 0xFF);
    out[3] = static_cast<std::uint8_t>(payload.size() >> 8);
    std::copy(payload.begin(), payload.end(), out.begin() + 4);
    return out;
}

std::vector<std::uint8_t> PalettePayload(std::span<const Rgb6> colours, std::uint8_t first) {
    std::vector<std::uint8_t> out{first, static_cast<std::uint8_t>(first + colours.size() - 1)};
    for (const Rgb6& colour : colours)
        out.insert(out.end(), {colour.red, colour.green, colour.blue});
    return out;
}

std::vector<std::uint8_t> ImagePayload(const Picture& picture, Codes codes, int largestWidth) {
    std::vector<std::uint8_t> out;
    PutLittle16(out, static_cast<unsigned>(picture.width));
    PutLittle16(out, static_cast<unsigned>(picture.height));
    out.push_back(static_cast<std::uint8_t>(largestWidth));
    const std::vector<std::uint8_t> runs = RunBytes(picture.pixels);
    const std::vector<std::uint8_t> stream = codes == Codes::kDictionary
                                                 ? DictionaryCodes(runs, largestWidth)
                                                 : LiteralCodes(runs, largestWidth);
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

std::vector<std::uint8_t> PicFileBytes(std::span<const Rgb6> palette, const Picture& picture,
                                       Codes codes) {
    std::vector<std::uint8_t> out = Chunk("M0", PalettePayload(palette));
    const std::vector<std::uint8_t> image = Chunk("X0", ImagePayload(picture, codes));
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace gamewriter
