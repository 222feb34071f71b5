// Run lengths of picture bytes.
#include "core/world_map/pic_runs.h"

#include <algorithm>

namespace world_map {
namespace {

constexpr std::uint8_t kRunMark = 0x90;

}  // namespace

RunPixels ExpandRuns(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels) {
    RunPixels out;
    if (bytes.empty() || pixels.empty())
        return out;
    std::uint8_t before = bytes[0];
    pixels[out.filled++] = before;
    std::size_t at = 1;
    while (out.filled < pixels.size() && at < bytes.size()) {
        const std::uint8_t byte = bytes[at++];
        if (byte != kRunMark) {
            pixels[out.filled++] = before = byte;
            continue;
        }
        if (at == bytes.size())
            break;
        const std::uint8_t count = bytes[at++];
        if (count == 0) {
            pixels[out.filled++] = before = kRunMark;
        } else if (count == 1) {
            out.damage = "its image data holds a run of one byte (0x90 0x01)";
            return out;
        } else {
            const std::size_t repeat = std::min<std::size_t>(count - 1, pixels.size() - out.filled);
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(out.filled), repeat, before);
            out.filled += repeat;
        }
    }
    return out;
}

}  // namespace world_map
