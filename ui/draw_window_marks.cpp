// DrawWindow's deadline marks: one in the left margin beside each quest line with a due date.
#include "ui/deadline_mark.h"
#include "ui/draw_window.h"

#include <algorithm>

using namespace core;

namespace {
constexpr int kSmallestMark = 6;
constexpr int kMarkGap = 3;  // at least this much room on either side of a mark
}  // namespace

// Centred in the margin and on the line; it grows with the fonts as far as the margin allows.
// Only the marks that meet the area being painted are drawn: the quests are in line order, so
// a paint costs what shows, whatever the length of the list.
void DrawWindow::PaintDeadlineMarks(TDC& dc, const TRect& area) {
    const int side = std::clamp(LineHeight * 2 / 3, kSmallestMark, Margins.left - 2 * kMarkGap);
    const int left = (Margins.left - side) / 2;
    const auto markTop = [this, side](const QuestDeadline& quest) {
        const int lineTop =
            Margins.top + 2 * LineHeight + (static_cast<int>(quest.line) - 1) * LineStep;
        return lineTop + (LineHeight - side) / 2;
    };
    const auto first = std::ranges::partition_point(
        DueQuests, [&](const QuestDeadline& quest) { return markTop(quest) + side < area.top; });
    for (auto quest = first; quest != DueQuests.end() && markTop(*quest) < area.bottom; ++quest) {
        const int top = markTop(*quest);
        const Deadline deadline = DeadlineOf(quest->daysLeft);
        // A quest due later needs no attention yet: its dot is the smaller one.
        const int inset = deadline == Deadline::Later ? side / 4 : 0;
        DrawDeadlineMark(dc, deadline,
                         {left + inset, top + inset, left + side - inset, top + side - inset},
                         dc.GetTextColor());
    }
}
