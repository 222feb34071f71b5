// A mark is drawn twice into memory, on black and on white, once per save game.
#include "ui/map_marks.h"

#include "core/quest_mark.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/terrain_grid.h"
#include "platform/owl/memory_dc.h"
#include "ui/deadline_mark.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr int kSide = 12;  // of the deadline's shape
constexpr int kGap = 2;    // between the shape and the number
// Width of the white outline; it also offsets each digit inside its sprite, so the outline's left
// and top edges still fit.
constexpr int kRim = 1;
const TColor kInk{0, 0, 0};
const TColor kRimPen{255, 255, 255};

// A kind's shape across the square, as the list's margin draws it.
void DrawShape(TDC& dc, int shape, const TRect& square) {
    DrawQuestMark(dc, static_cast<core::MarkKind>(shape), square, kInk);
}

// The kind's number is used as an index into Shapes, so DrawPieces must push the shapes in the
// order of these numbers.
int ShapeOf(const std::optional<int>& daysLeft) {
    return static_cast<int>(core::MarkKindOf(daysLeft));
}

}  // namespace

// A slot outside the table gets the cell of a default MapPlace instead of reading past the span.
world_map::PixelPoint CentreOfSlot(std::span<const world_map::MapPlace> places, int slot) {
    const world_map::MapPlace place = slot >= 0 && static_cast<std::size_t>(slot) < places.size()
                                          ? places[static_cast<std::size_t>(slot)]
                                          : world_map::MapPlace{};
    const world_map::GridCell cell =
        world_map::CellOf(place, world_map::kGridWidth, world_map::kGridHeight);
    return world_map::MarkerCentre(cell.x, cell.y);
}

// Each shape on a square of its own; each digit's rim and letter apart, so that a digit's rim
// never covers the letter beside it.
void MapMarks::DrawPieces(const TFont& font) {
    Shapes.clear();
    DigitRims.clear();
    Digits.clear();
    Advances.clear();
    TSize cell;
    {
        // Text is only measured here, not drawn, so one pixel is enough.
        TMemoryDC measure(1, 1);
        measure.SelectObject(font);
        cell = measure.GetTextExtent("0");
        for (char digit = '0'; digit <= '9'; ++digit)
            Advances.push_back(measure.GetTextExtent(std::string(1, digit)).cx);
        measure.RestoreFont();
    }
    // Tall enough for the shape or for a digit with its rim above and below, whichever is larger,
    // plus one row. With a text height of 16 that is max(12, 18) + 1 = 19.
    Height = std::max(kSide, cell.cy + 2 * kRim) + 1;
    const int top = (Height - kSide) / 2;
    for (int shape = 0; shape < kShapes; ++shape)
        Shapes.push_back(DrawnSprite(kSide + 1, Height, {kSide / 2, top + kSide / 2}, [&](TDC& dc) {
            DrawShape(dc, shape, {0, top, kSide, top + kSide});
        }));
    const int y = (Height - cell.cy) / 2;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string text(1, digit);
        // Room for the rim on both sides and one spare column: a digit that advances 8 gets a
        // sprite 11 wide.
        const int width = Advances[static_cast<std::size_t>(digit - '0')] + 2 * kRim + 1;
        const auto drawn = [&](const TColor& pen, bool rim) {
            // The anchor is at the left edge on row Height / 2, the same row as the centre of the
            // shapes, so one y places both.
            return DrawnSprite(width, Height, {0, Height / 2}, [&](TDC& dc) {
                dc.SelectObject(font);
                dc.SetTextColor(pen);
                if (rim) {
                    // The rim is the digit drawn four times, one pixel to the left, right, up and
                    // down.
                    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                        dc.TextOut(kRim + dx * kRim, y + dy * kRim, text);
                } else {
                    dc.TextOut(kRim, y, text);
                }
                dc.RestoreFont();
            });
        };
        DigitRims.push_back(drawn(kRimPen, true));
        Digits.push_back(drawn(kInk, false));
    }
}

void MapMarks::SetQuests(const std::vector<QuestOnMap>& quests,
                         std::span<const world_map::MapPlace> places, const TFont& font) {
    // The pieces are drawn only while Shapes is empty, and later calls reuse them whatever font
    // they pass. This has to come before the loop, which reads Advances.
    if (Shapes.empty())
        DrawPieces(font);
    Marks.clear();
    std::map<int, int> besideAtPlace;  // the width the marks of a place take so far
    for (const QuestOnMap& quest : quests) {
        Mark mark{ShapeOf(quest.daysLeft), std::to_string(quest.number), 0,
                  CentreOfSlot(places, quest.place), 0};
        // With digits that advance 8, quest 12 takes 12 + 2 + 2 + 1 + 16 = 33 pixels.
        mark.width = kSide + kGap + 2 * kRim + 1;
        for (const char digit : mark.number)
            mark.width += Advances[static_cast<std::size_t>(digit - '0')];
        // Starts at 0 for a place not met before. Further quests at the same place are set to the
        // right of the earlier ones: after a mark 33 wide the next has shift 33.
        int& beside = besideAtPlace[quest.place];
        mark.shift = beside;
        beside += mark.width;
        Marks.push_back(std::move(mark));
    }
}

// The shape, then the digits' rims, then their letters over them.
void MapMarks::BlendMark(const Mark& mark, const TPoint& at, world_map::PixelBuffer& pixels,
                         world_map::PixelRect area) const {
    BlendSprite(Shapes[static_cast<std::size_t>(mark.shape)], at, pixels, area);
    // The shape is centred on at.x, so for 100 it starts at 94 and the digits at 108.
    const int first = at.x - kSide / 2 + kSide + kGap;
    for (const auto* pieces : {&DigitRims, &Digits}) {
        int x = first;
        for (const char digit : mark.number) {
            const auto index = static_cast<std::size_t>(digit - '0');
            BlendSprite((*pieces)[index], {x, at.y}, pixels, area);
            // Steps by the advance, not by the wider sprite, so neighbouring digits overlap by
            // their rims and keep the font's spacing.
            x += Advances[index];
        }
    }
}

// The shift is added after scaling, as marks keep their pixel size at every scale and would
// otherwise overlap or drift apart. An index past the last mark throws.
TPoint MapMarks::MarkPoint(std::size_t quest, world_map::MapScale scale) const {
    const Mark& mark = Marks.at(quest);
    const world_map::PixelPoint at = scale.Point(mark.centre);
    return {at.x + mark.shift, at.y};
}

// Right and bottom are exclusive. Blend and QuestAt both use this rectangle, so it must agree with
// what BlendMark covers.
TRect MapMarks::MarkRect(std::size_t quest, world_map::MapScale scale) const {
    const TPoint at = MarkPoint(quest, scale);
    const int left = at.x - kSide / 2;
    const int top = at.y - Height / 2;
    return {left, top, left + Marks.at(quest).width, top + Height};
}

void MapMarks::Blend(world_map::PixelBuffer& pixels, world_map::PixelRect area,
                     world_map::MapScale scale) const {
    // Later quests are blended over earlier ones; marks wholly outside the area are skipped.
    for (std::size_t quest = 0; quest < Marks.size(); ++quest) {
        const TRect rect = MarkRect(quest, scale);
        if (rect.right <= area.left || rect.left >= area.Right() || rect.bottom <= area.top ||
            rect.top >= area.Bottom())
            continue;
        BlendMark(Marks[quest], MarkPoint(quest, scale), pixels, area);
    }
}

std::optional<std::size_t> MapMarks::QuestAt(const TPoint& point, world_map::MapScale scale) const {
    // Runs backwards so that where marks overlap the one drawn on top is found. The result is an
    // index into Marks, not the quest's number.
    for (std::size_t quest = Marks.size(); quest-- > 0;) {
        const TRect rect = MarkRect(quest, scale);
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
            point.y < rect.bottom)
            return quest;
    }
    return std::nullopt;
}
