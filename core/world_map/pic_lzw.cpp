// The LZW dictionary as chains: each code past the single bytes is an earlier code plus a byte,
// so a string is written back to front along its chain.
#include "core/world_map/pic_lzw.h"

#include "core/world_map/text.h"

#include <array>

namespace world_map {
namespace {

constexpr unsigned kSingleBytes = 256;
constexpr unsigned kFirstNewCode = 257;  // 256 is never used
constexpr std::size_t kDictionarySize = std::size_t{1} << kMostCodeWidth;

class CodeStream {
public:
    explicit CodeStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // False when fewer than `width` bits are left.
    bool Read(int width, unsigned& code) {
        if (bit_ + static_cast<std::size_t>(width) > bytes_.size() * 8)
            return false;
        const std::size_t at = bit_ >> 3;
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3 && at + i < bytes_.size(); ++i)
            bits |= std::uint32_t{bytes_[at + i]} << (8 * i);
        code = (bits >> (bit_ & 7)) & ((1u << width) - 1);
        bit_ += static_cast<std::size_t>(width);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t bit_ = 0;
};

class Dictionary {
public:
    Dictionary() {
        for (unsigned byte = 0; byte < kSingleBytes; ++byte)
            entries_[byte] = {0, static_cast<std::uint8_t>(byte), static_cast<std::uint8_t>(byte),
                              1};
    }

    std::uint8_t First(unsigned code) const { return entries_[code].first; }

    void Add(unsigned code, unsigned prefix, std::uint8_t last) {
        const Entry& before = entries_[prefix];
        entries_[code] = {static_cast<std::uint16_t>(prefix), last, before.first,
                          static_cast<std::uint16_t>(before.length + 1)};
    }

    // Appends the string of `code` to `out`.
    void Append(unsigned code, std::vector<std::uint8_t>& out) const {
        const std::size_t start = out.size();
        out.resize(start + entries_[code].length);
        for (;;) {
            const Entry& entry = entries_[code];
            out[start + entry.length - 1] = entry.last;
            if (entry.length == 1)
                return;
            code = entry.prefix;
        }
    }

private:
    struct Entry {
        std::uint16_t prefix;
        std::uint8_t last;
        std::uint8_t first;
        std::uint16_t length;
    };
    std::array<Entry, kDictionarySize> entries_;
};

}  // namespace

LzwBytes ExpandCodes(std::span<const std::uint8_t> stream, int largestWidth, std::size_t enough) {
    LzwBytes out;
    out.bytes.reserve(enough + kDictionarySize);
    CodeStream codes(stream);
    Dictionary dictionary;
    int width = kLeastCodeWidth;
    unsigned left = 1u << (width - 1);  // codes until the width changes
    unsigned next = kFirstNewCode;
    bool blockStart = true;
    unsigned previous = 0;
    unsigned code = 0;
    while (out.bytes.size() < enough && codes.Read(width, code)) {
        if (blockStart) {
            if (code >= kSingleBytes) {
                out.damage =
                    Text("its image data begins a dictionary with code ", code, ", not a byte");
                return out;
            }
            out.bytes.push_back(static_cast<std::uint8_t>(code));
        } else {
            if (code == kSingleBytes || code > next) {
                out.damage = Text("its image data holds code ", code,
                                  ", which its dictionary does not hold");
                return out;
            }
            // The code that is being defined is the previous string and its own first byte.
            const std::uint8_t first = dictionary.First(code == next ? previous : code);
            dictionary.Add(next, previous, first);
            dictionary.Append(code, out.bytes);
            ++next;
        }
        previous = code;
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
    return out;
}

}  // namespace world_map
