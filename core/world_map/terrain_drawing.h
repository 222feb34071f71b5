// The game's map drawn as the game draws it: the ground colour first, then the rows of cells
// from the north, each from the west, their pictures' transparent pixels left out.
#pragma once

#include "core/world_map/cell_choice.h"
#include "core/world_map/cell_pictures.h"
#include "core/world_map/map_drawing.h"

#include <memory>

namespace world_map {

// The palette index of the ground in summer (the game takes others in autumn and winter).
inline constexpr int kGroundIndex = 0x68;

// Draws the map's own pixels of `area`, which may reach beyond the map, into `out`, a row of
// `stride` colours after the other.
void DrawTerrain(const CellPictures& pictures, const CellChoice& choice, Colour ground,
                 PixelRect area, Colour* out, std::ptrdiff_t stride);

class TerrainDrawing final : public MapDrawing {
public:
    TerrainDrawing(std::shared_ptr<const CellPictures> pictures, CellChoice choice, Colour ground)
        : pictures_(std::move(pictures)), choice_(std::move(choice)), ground_(ground) {}

    PixelSize Size() const override { return MapPixelSize(choice_.Width(), choice_.Height()); }
    void Render(MapScale scale, PixelRect area, PixelBuffer& out) const override;

private:
    std::shared_ptr<const CellPictures> pictures_;
    CellChoice choice_;
    Colour ground_;
};

}  // namespace world_map
