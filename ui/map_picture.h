// What the map window shows under its marks of the moment: the map, the city names that fit,
// and the quests' marks over them.
#pragma once

#include "core/world_map/map_drawing.h"
#include "ui/map_marks.h"
#include "ui/map_names.h"

class MapPicture final : public world_map::MapDrawing {
public:
    MapPicture(const world_map::MapDrawing& map, const MapNames& names, const MapMarks& marks)
        : Map(map), Names(names), Marks(marks) {}

    world_map::PixelSize Size() const override { return Map.Size(); }
    void Render(world_map::MapScale scale, world_map::PixelRect area,
                world_map::PixelBuffer& out) const override {
        Map.Render(scale, area, out);
        Names.Blend(out, area, scale);
        Marks.Blend(out, area, scale);
    }

private:
    const world_map::MapDrawing& Map;
    const MapNames& Names;
    const MapMarks& Marks;
};
