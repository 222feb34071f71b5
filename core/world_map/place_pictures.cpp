// The place-picture table: icon words and the sheet columns of terrain code 28 (sheet 1, row
// 12) that show them, drawn without a mask.
#include "core/world_map/place_pictures.h"

#include "core/world_map/join_groups.h"

#include <array>
#include <utility>

namespace world_map {
namespace {

// A place arriving by this word is not drawn.
constexpr std::uint16_t kNotDrawn = 0x62;

constexpr std::array<std::pair<std::uint16_t, int>, 17> kColumnOfIcon = {{
    {3, 1},    // monastery
    {18, 3},   // shrine
    {16, 4},   // spring
    {6, 5},    // mines
    {5, 6},    // caves and lairs
    {15, 6},   // caves and lairs
    {19, 6},   // caves and lairs
    {24, 6},   // caves and lairs
    {4, 7},    // tomb
    {13, 7},   // tomb
    {26, 8},   // ruined castle
    {17, 9},   // lake
    {20, 10},  // pagan altar
    {21, 11},  // witches' gathering
    {9, 12},   // ruined village
    {22, 13},  // Templar castle
    {23, 14},  // the high peak
}};

constexpr bool IsVillage(std::uint16_t icon) {
    return icon == 8 || icon == 10;
}

}  // namespace

std::optional<PlacePicture> PlacePictureOf(const MapPlace& place) {
    if (place.arrival == kNotDrawn)
        return std::nullopt;
    for (const auto& [icon, column] : kColumnOfIcon)
        if (icon == place.icon)
            return PlacePicture{kCastle, column};
    if (IsVillage(place.icon))
        return PlacePicture{kCity, PlacePicture::kMasked};
    return PlacePicture{kCastle, PlacePicture::kMasked};  // castles, and whatever else
}

}  // namespace world_map
