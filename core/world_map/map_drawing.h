// A map ready to be drawn at any scale: the game's own, or the schematic that stands in for it.
#pragma once

#include "core/world_map/map_geometry.h"
#include "core/world_map/map_scale.h"
#include "core/world_map/pixel_buffer.h"

namespace world_map {

class MapDrawing {
public:
    virtual ~MapDrawing() = default;

    // The map's size in its own pixels.
    virtual PixelSize Size() const = 0;

    // Fills `out` with `area`, given in pixels of the map at `scale`; what lies beyond the map
    // is ground. Marks go over it at MarkerCentre through scale.Point, less the area's corner.
    virtual void Render(MapScale scale, PixelRect area, PixelBuffer& out) const = 0;
};

}  // namespace world_map
