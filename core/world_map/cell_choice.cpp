// Each cell's picture: the sheet row of its terrain code, and the column of its mask of joined
// diagonal neighbours or of its place's own picture.
#include "core/world_map/cell_choice.h"

#include "core/world_map/cell_pictures.h"
#include "core/world_map/join_groups.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/place_pictures.h"

#include <array>

namespace world_map {
namespace {

constexpr int kCodes = 32;

class JoinTable {
public:
    JoinTable() {
        for (int code = 0; code < kCodes; ++code)
            for (int neighbour = 0; neighbour < kCodes; ++neighbour)
                joins_[static_cast<std::size_t>(code * kCodes + neighbour)] =
                    Joins(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(neighbour));
    }
    bool operator()(std::uint8_t code, std::uint8_t neighbour) const {
        return joins_[static_cast<std::size_t>(code * kCodes + neighbour)];
    }

private:
    std::array<bool, kCodes * kCodes> joins_{};
};

// With odd rows shifted east, the northern and southern neighbours of an even row's cell x
// are x - 1 and x, those of an odd row's are x and x + 1.
unsigned MaskOf(const TerrainGrid& drawn, const JoinTable& joins, int x, int y) {
    const std::uint8_t code = drawn.At(x, y);
    const auto joined = [&](int nx, int ny) {
        return drawn.Contains(nx, ny) ? joins(code, drawn.At(nx, ny)) : kOffGridJoins;
    };
    const int west = IsOddRow(y) ? x : x - 1;
    return (joined(west, y - 1) ? kNorthWest : 0) | (joined(west + 1, y - 1) ? kNorthEast : 0) |
           (joined(west, y + 1) ? kSouthWest : 0) | (joined(west + 1, y + 1) ? kSouthEast : 0);
}

}  // namespace

CellChoice::CellChoice(const TerrainGrid& grid, std::span<const MapPlace> places)
    : width_(grid.width), height_(grid.height), pictures_(grid.codes.size(), kNoPicture) {
    TerrainGrid drawn = grid;
    std::vector<std::int8_t> columns(grid.codes.size(), PlacePicture::kMasked);
    for (std::size_t slot = kCitySlots; slot < places.size(); ++slot) {
        const auto picture = PlacePictureOf(places[slot]);
        if (!picture || grid.codes.empty())
            continue;
        const GridCell cell = CellOf(places[slot], grid.width, grid.height);
        drawn.At(cell.x, cell.y) = picture->code;
        columns[static_cast<std::size_t>(cell.y) * width_ + cell.x] =
            static_cast<std::int8_t>(picture->column);
    }
    const JoinTable joins;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t code = drawn.At(x, y);
            if (code == kPlainGround)
                continue;
            const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
            const int column = columns[index] != PlacePicture::kMasked
                                   ? columns[index]
                                   : static_cast<int>(MaskOf(drawn, joins, x, y));
            pictures_[index] = static_cast<std::uint16_t>(CellPictures::Id(code, column));
        }
}

}  // namespace world_map
