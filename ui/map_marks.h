// The listed quests' marks over the map: each quest's number beside the shape and colour its
// deadline has in the list's margin (a triangle overdue, a diamond due within 30 days, a dot
// due later, a square without a due date), at its place; marks of one place stand side by
// side. The four shapes and the ten digits, each with its rim and its letter apart, are drawn
// once; a mark is put together from them as it is blended into the map's pixels, so that a save
// game of thousands of quests costs no drawing of its own.
#pragma once

#include "core/world_map/map_place.h"
#include "core/world_map/map_scale.h"
#include "core/world_map/pixel_buffer.h"
#include "platform/owl/font.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "ui/map_facts.h"
#include "ui/map_sprite.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

class MapMarks {
public:
    // The marks of the quests, at their places in the table, their numbers in the font.
    void SetQuests(const std::vector<QuestOnMap>& quests,
                   std::span<const world_map::MapPlace> places, const TFont& font);

    void Blend(world_map::PixelBuffer& pixels, world_map::PixelRect area,
               world_map::MapScale scale) const;

    // The quest (its index) whose mark covers the point of the map at the scale; of marks
    // that overlap, the one drawn last.
    std::optional<std::size_t> QuestAt(const TPoint& point, world_map::MapScale scale) const;
    // Where a quest's mark lies at the scale.
    TRect MarkRect(std::size_t quest, world_map::MapScale scale) const;
    // The point a quest's mark stands on at the scale.
    TPoint MarkPoint(std::size_t quest, world_map::MapScale scale) const;

private:
    struct Mark {
        int shape = 0;                 // of kShapes
        std::string number;            // as the list writes it
        int width = 0;                 // shape and number
        world_map::PixelPoint centre;  // of its place's cell, at the game's own scale
        int shift = 0;                 // to the east, beside the marks of one place before it
    };
    void DrawPieces(const TFont& font);
    void BlendMark(const Mark& mark, const TPoint& at, world_map::PixelBuffer& pixels,
                   world_map::PixelRect area) const;

    static constexpr int kShapes = 4;  // overdue, due soon, later, no due date
    std::vector<Sprite> Shapes;
    std::vector<Sprite> DigitRims;  // '0' to '9'
    std::vector<Sprite> Digits;
    std::vector<int> Advances;  // of each digit
    int Height = 0;
    std::vector<Mark> Marks;
};

// Where a location slot's mark is centred at the game's own scale.
world_map::PixelPoint CentreOfSlot(std::span<const world_map::MapPlace> places, int slot);
