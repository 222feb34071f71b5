// DrawWindow's "new" marks: a bar down the left edge of the margin beside the lines of each
// quest new since the previous save game, left of the deadline marks. A bar as long as the
// quest's lines is none of the deadline marks' shapes, so it is told apart without colour.
#include "platform/owl/dc.h"
#include "ui/draw_window.h"

#include <algorithm>
#include <array>

namespace {

// Clear of the deadline marks, which keep at least three pixels to the margin's edge.
constexpr int kNewMarkLeft = 0;
constexpr int kNewMarkRight = 2;

}  // namespace

// Only the marks that meet the area being painted are drawn: the new quests are in line order.
// A bar's smoothed edge reaches into the row above its top.
void DrawWindow::PaintNewMarks(TDC& dc, const TRect& area) {
    const std::vector<LineRange>& news = Document.GetNewQuestTexts();
    const auto first = std::ranges::partition_point(
        news, [&](const LineRange& text) { return LineTop(text.end) < area.top; });
    const TColor color = dc.GetTextColor();
    for (auto text = first; text != news.end() && LineTop(text->first) <= area.bottom; ++text) {
        const int top = LineTop(text->first);
        const int bottom = LineTop(text->end);
        const std::array<TPoint, 4> bar{TPoint{kNewMarkLeft, top}, TPoint{kNewMarkRight, top},
                                        TPoint{kNewMarkRight, bottom},
                                        TPoint{kNewMarkLeft, bottom}};
        dc.Polygon(bar, color, color);
    }
}
