// DrawWindow's deadline marks: one in the left margin beside each quest line with a due date.
#include "ui/deadline_mark.h"
#include "ui/draw_window.h"

#include <algorithm>

namespace {
constexpr int kSmallestMark = 6;
constexpr int kMarkGap = 3;  // at least this much room on either side of a mark
}  // namespace

// Centred in the margin and on the line; it grows with the fonts as far as the margin allows.
void DrawWindow::PaintDeadlineMarks(TDC& dc) {
    const int side = std::clamp(LineHeight * 2 / 3, kSmallestMark, Margins.left - 2 * kMarkGap);
    const int left = (Margins.left - side) / 2;
    for (const Quest& quest : Quests) {
        if (!quest.daysLeft)
            continue;
        const int lineTop =
            Margins.top + 2 * LineHeight + (static_cast<int>(quest.line) - 1) * LineStep;
        const int top = lineTop + (LineHeight - side) / 2;
        const Deadline deadline = DeadlineOf(*quest.daysLeft);
        // A quest due later needs no attention yet: its dot is the smaller one.
        const int inset = deadline == Deadline::Later ? side / 4 : 0;
        DrawDeadlineMark(dc, deadline,
                         {left + inset, top + inset, left + side - inset, top + side - inset},
                         dc.GetTextColor());
    }
}
