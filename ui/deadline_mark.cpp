// The core's outline of a mark laid over a square of the device's pixels.
#include "ui/deadline_mark.h"

#include <vector>

using namespace core;

namespace {

// A point of the outline's grid over `length` pixels from `start`, rounded to the nearest.
int Across(int start, int length, int unit) {
    return start + (unit * length + kMarkUnits / 2) / kMarkUnits;
}

}  // namespace

TColor QuestMarkColor(MarkKind kind) {
    const MarkColour fill = MarkFill(kind);
    return {fill.red, fill.green, fill.blue};
}

void DrawQuestMark(TDC& dc, MarkKind kind, const TRect& square, const TColor& edge) {
    std::vector<TPoint> shape;
    for (const MarkCorner& corner : MarkOutline(kind))
        shape.push_back({Across(square.left, square.Width(), corner.x),
                         Across(square.top, square.Height(), corner.y)});
    dc.Polygon(shape, QuestMarkColor(kind), edge);
}
