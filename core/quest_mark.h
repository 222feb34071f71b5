// The mark of a listed quest, in the list's margin and on the map: its kind, from the days left
// to its due date, and how each kind looks. The kinds differ in shape as well as in colour, so
// no one needs to tell the colours apart: overdue a triangle, as a warning sign, due within 30
// days a diamond, due later a small round dot, and without a due date a grey square.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace core {

enum class MarkKind {
    Overdue,
    DueSoon,
    Later,
    NoDueDate,  // its line gives the date it began: "[from ...]"
};

// `daysLeft` as DaysLeft gives it: none when the line shows no due date.
MarkKind MarkKindOf(std::optional<int> daysLeft);

struct MarkColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(MarkColour, MarkColour) = default;
};

// The fill of each kind: colours that stay apart for the common kinds of colour blindness. The
// outline is the text's colour in the list, black on the map.
MarkColour MarkFill(MarkKind kind);

// A mark is drawn over a square of kMarkUnits x kMarkUnits; its outline's corners lie on that
// grid, from the square's top-left corner.
inline constexpr int kMarkUnits = 12;

struct MarkCorner {
    int x = 0;
    int y = 0;
    friend bool operator==(MarkCorner, MarkCorner) = default;
};

// The corners of a kind's outline, clockwise from the top.
std::span<const MarkCorner> MarkOutline(MarkKind kind);

}  // namespace core
