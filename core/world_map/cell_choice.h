// The picture of every cell of the grid, with the places of a save game written into it
// before the neighbours' joins are worked out, as the game does.
#pragma once

#include "core/world_map/map_place.h"
#include "core/world_map/terrain_grid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace world_map {

class CellChoice {
public:
    static constexpr std::uint16_t kNoPicture = 0xFFFF;  // plain ground

    // `places` is the location table from slot 0; slots below kCitySlots are not drawn.
    CellChoice(const TerrainGrid& grid, std::span<const MapPlace> places);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A CellPictures id, or kNoPicture.
    std::uint16_t At(int x, int y) const {
        return pictures_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)];
    }

private:
    int width_;
    int height_;
    std::vector<std::uint16_t> pictures_;
};

}  // namespace world_map
