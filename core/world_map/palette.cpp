// Palette chunks: 6-bit values widened to 8 bits as the VGA shows them, (v << 2) | (v >> 4).
#include "core/world_map/palette.h"

#include "core/world_map/text.h"

#include <string>

namespace world_map {
namespace {

constexpr unsigned kMostValue = 63;

// Repeating the top bits at the bottom reaches the full range: 63 gives 252 | 3 = 255, and 32
// gives 128 | 2 = 130.
unsigned Widened(std::uint8_t value) {
    return static_cast<unsigned>(value << 2 | value >> 4);
}

}  // namespace

Decoded<Palette> DecodePaletteChunk(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2)
        return Decoded<Palette>::Damaged("its palette chunk is too short for its header");
    Palette palette;
    palette.first = payload[0];
    palette.last = payload[1];
    // Without this test, 5 to 4 would expect just the 2 header bytes and pass as an empty palette.
    if (palette.last < palette.first)
        return Decoded<Palette>::Damaged(Text("its palette ends at index ", palette.last,
                                              " before it begins at ", palette.first));
    // Both ends count: 0 to 255 needs 2 + 3 * 256 = 770 bytes.
    const std::size_t expected = 2 + 3 * std::size_t(palette.last - palette.first + 1);
    if (payload.size() != expected)
        return Decoded<Palette>::Damaged(Text("its palette chunk holds ", payload.size(),
                                              " bytes, not ", expected, " for indices ",
                                              palette.first, " to ", palette.last));
    for (int index = palette.first; index <= palette.last; ++index) {
        const std::uint8_t* rgb = payload.data() + 2 + 3 * (index - palette.first);
        // A value of 64 would widen past 8 bits, and Rgb would cut it down to a nearly black 4.
        if (rgb[0] > kMostValue || rgb[1] > kMostValue || rgb[2] > kMostValue)
            return Decoded<Palette>::Damaged("its palette holds a colour value above 63");
        palette.colours[static_cast<std::size_t>(index)] =
            Rgb(Widened(rgb[0]), Widened(rgb[1]), Widened(rgb[2]));
    }
    return {palette, {}};
}

}  // namespace world_map
