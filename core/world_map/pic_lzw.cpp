// The LZW dictionary as places in the output: the string a new code stands for is the previous
// string and the byte after it, which lie together where the previous string was written, so
// every string is a copy of an earlier stretch of the output.
#include "core/world_map/pic_lzw.h"

#include "core/world_map/text.h"

#include <array>
#include <cstring>

namespace world_map {
namespace {

constexpr unsigned kSingleBytes = 256;
constexpr unsigned kFirstNewCode = 257;  // 256 is never used
constexpr std::size_t kDictionarySize = std::size_t{1} << kMostCodeWidth;
static_assert(kLongestString >= kDictionarySize - kFirstNewCode + 1);

class CodeStream {
public:
    explicit CodeStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // False when fewer than `width` bits are left.
    bool Read(int width, unsigned& code) {
        if (bit_ + static_cast<std::size_t>(width) > bytes_.size() * 8)
            return false;
        const std::size_t at = bit_ >> 3;
        std::uint32_t bits = 0;
        if (at + 4 <= bytes_.size())
            std::memcpy(&bits, bytes_.data() + at, 4);  // the bytes in little-endian order
        else
            for (std::size_t i = 0; at + i < bytes_.size(); ++i)
                bits |= std::uint32_t{bytes_[at + i]} << (8 * i);
        code = (bits >> (bit_ & 7)) & ((1u << width) - 1);
        bit_ += static_cast<std::size_t>(width);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t bit_ = 0;
};

// Where each code's string was written first: single bytes are themselves.
struct Stretch {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

}  // namespace

LzwBytes ExpandCodes(std::span<const std::uint8_t> stream, int largestWidth, std::size_t enough,
                     std::uint8_t* out) {
    LzwBytes result;
    CodeStream codes(stream);
    std::array<Stretch, kDictionarySize> strings;
    int width = kLeastCodeWidth;
    unsigned left = 1u << (width - 1);  // codes until the width changes
    unsigned next = kFirstNewCode;
    bool blockStart = true;
    Stretch previous;
    unsigned code = 0;
    while (result.size < enough && codes.Read(width, code)) {
        const auto at = static_cast<std::uint32_t>(result.size);
        if (code < kSingleBytes) {
            out[result.size++] = static_cast<std::uint8_t>(code);
        } else if (blockStart) {
            result.damage =
                Text("its image data begins a dictionary with code ", code, ", not a byte");
            return result;
        } else if (code == kSingleBytes || code > next) {
            result.damage =
                Text("its image data holds code ", code, ", which its dictionary does not hold");
            return result;
        } else {
            // The code being defined is the previous string and that string's own first byte,
            // which ends where this one begins.
            const Stretch copied = code < next ? strings[code] : previous;
            std::memcpy(out + result.size, out + copied.start, copied.length);
            result.size += copied.length;
            if (code == next)
                out[result.size++] = out[previous.start];
        }
        if (!blockStart)
            strings[next++] = {previous.start, previous.length + 1};
        previous = {at, static_cast<std::uint32_t>(result.size) - at};
        blockStart = false;
        if (--left == 0) {
            if (width < largestWidth) {
                ++width;
                left = 1u << (width - 1);
            } else {
                width = kLeastCodeWidth;
                left = 1u << (width - 1);
                next = kFirstNewCode;
                blockStart = true;
            }
        }
    }
    return result;
}

}  // namespace world_map
