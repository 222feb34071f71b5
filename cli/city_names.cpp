// Names measured with the widths of the standard sans-serif face, placed greedily.
#include "cli/city_names.h"

#include <array>

namespace {

// Widths in thousandths of the font size of the characters 0x20 to 0x7E, those of the
// PostScript standard's Helvetica, which Arial and Liberation Sans share.
constexpr std::array<int, 95> kAsciiWidths = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space-/
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @-O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P-_
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `-o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p-~
};
// Any other character, as wide as a capital.
constexpr int kOtherWidth = 722;

constexpr int kRim = 2;   // the light rim round the letters
constexpr int kRoom = 2;  // kept free between two names

ImageBox NameBox(const world_map::PixelPoint& centre, std::string_view name, int scale) {
    const int width = NameWidth(name) + 2 * kRim;
    const int x = centre.x * scale;
    const int y = centre.y * scale;
    return {x - width / 2, y + kNameTop - kRim, x - width / 2 + width,
            y + kNameBaseline + 3 + kRim};
}

ImageBox WithRoom(const ImageBox& box) {
    return {box.left - kRoom, box.top - kRoom, box.right + kRoom, box.bottom + kRoom};
}

}  // namespace

int NameWidth(std::string_view name) {
    int thousandths = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        thousandths += byte >= 0x20 && byte <= 0x7E ? kAsciiWidths[byte - 0x20] : kOtherWidth;
    }
    return (thousandths * kNameFontSize + 999) / 1000;
}

std::vector<PlacedName> PlaceNames(std::span<const CityCandidate> candidates,
                                   std::vector<ImageBox> taken, const ImageBox& frame, int scale) {
    std::vector<PlacedName> placed;
    for (const CityCandidate& city : candidates) {
        if (city.name.empty())
            continue;
        const ImageBox box = NameBox(city.centre, city.name, scale);
        if (!frame.Holds(box))
            continue;
        const ImageBox room = WithRoom(box);
        bool free = true;
        for (const ImageBox& other : taken)
            free = free && !other.Meets(room);
        if (!free)
            continue;
        taken.push_back(box);
        placed.push_back({city.centre, city.name, city.partyCity});
    }
    return placed;
}
