// An image chunk decoded in its two stages. Stage 1 runs only as far as stage 2 can need:
// every two bytes of it give at least one pixel. A bad code past that point is never reached,
// as in the game, which stops once the picture is full.
#include "core/world_map/pic_image.h"

#include "core/world_map/pic_lzw.h"
#include "core/world_map/pic_runs.h"
#include "core/world_map/text.h"

#include <memory>
#include <string>

namespace world_map {
namespace {

constexpr std::size_t kHeaderSize = 5;

unsigned Little16(const std::uint8_t* bytes) {
    return static_cast<unsigned>(bytes[0] | bytes[1] << 8);
}

std::string Size(unsigned width, unsigned height) {
    return Text(width, " x ", height, " pixels");
}

}  // namespace

Decoded<IndexedImage> DecodeImageChunk(std::span<const std::uint8_t> payload) {
    if (payload.size() < kHeaderSize)
        return Decoded<IndexedImage>::Damaged("its image chunk is too short for its header");
    const unsigned width = Little16(payload.data());
    const unsigned height = Little16(payload.data() + 2);
    const int largestWidth = payload[4];
    if (width > kMostImageWidth || height > kMostImageHeight)
        return Decoded<IndexedImage>::Damaged(Text("its image is ", Size(width, height),
                                                   ", larger than the game's screen of ",
                                                   Size(kMostImageWidth, kMostImageHeight)));
    if (largestWidth < kLeastCodeWidth || largestWidth > kMostCodeWidth)
        return Decoded<IndexedImage>::Damaged(
            Text("its image's codes grow to ", largestWidth, " bits, not 9 to 12"));
    IndexedImage image{static_cast<int>(width), static_cast<int>(height),
                       std::vector<std::uint8_t>(std::size_t{width} * height)};
    if (image.pixels.empty())
        return {std::move(image), {}};
    const std::size_t enough = 2 * image.pixels.size() + 2;
    const auto stage1 = std::make_unique_for_overwrite<std::uint8_t[]>(enough + kLongestString);
    const LzwBytes bytes =
        ExpandCodes(payload.subspan(kHeaderSize), largestWidth, enough, stage1.get());
    const RunPixels runs = ExpandRuns({stage1.get(), bytes.size}, image.pixels);
    if (runs.filled == image.pixels.size())
        return {std::move(image), {}};
    if (!runs.damage.empty())
        return Decoded<IndexedImage>::Damaged(runs.damage);
    if (!bytes.damage.empty())
        return Decoded<IndexedImage>::Damaged(bytes.damage);
    return Decoded<IndexedImage>::Damaged(
        Text("its image data ends after ", runs.filled, " of its ", Size(width, height)));
}

}  // namespace world_map
