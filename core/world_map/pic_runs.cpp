// Run lengths of picture bytes.
#include "core/world_map/pic_runs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace world_map {
namespace {

constexpr std::uint8_t kRunMark = 0x90;

// A run of at most this many is stored as two eight-byte words, where the pixels have room for
// them: the pixels after it are written later, over what spills. A longer one is set in one go.
constexpr std::size_t kShortRun = 16;

void Repeat(std::uint8_t byte, std::size_t repeat, std::uint8_t* to, std::size_t room) {
    if (repeat > kShortRun || room < kShortRun) {
        std::memset(to, byte, repeat);
        return;
    }
    const std::uint64_t eight = byte * std::uint64_t{0x0101010101010101};
    std::memcpy(to, &eight, sizeof eight);
    std::memcpy(to + sizeof eight, &eight, sizeof eight);
}

}  // namespace

// The count of pixels filled is kept apart from the result, whose damage text would make the
// compiler keep it in memory through every store.
RunPixels ExpandRuns(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels) {
    RunPixels out;
    if (bytes.empty() || pixels.empty())
        return out;
    std::uint8_t* const to = pixels.data();
    const std::size_t size = pixels.size();
    std::uint8_t before = bytes[0];
    to[0] = before;
    std::size_t filled = 1;
    std::size_t at = 1;
    while (filled < size && at < bytes.size()) {
        const std::uint8_t byte = bytes[at++];
        if (byte != kRunMark) {
            to[filled++] = before = byte;
            continue;
        }
        if (at == bytes.size())
            break;
        const std::uint8_t count = bytes[at++];
        if (count == 0) {
            to[filled++] = before = kRunMark;
        } else if (count == 1) {
            out.damage = "its image data holds a run of one byte (0x90 0x01)";
            break;
        } else {
            const std::size_t repeat = std::min<std::size_t>(count - 1, size - filled);
            Repeat(before, repeat, to + filled, size - filled);
            filled += repeat;
        }
    }
    out.filled = filled;
    return out;
}

}  // namespace world_map
