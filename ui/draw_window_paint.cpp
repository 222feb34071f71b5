// DrawWindow's painting: the title line, the quest lines below it, the selected quest over
// them and the deadline marks in the left margin, each where LineTop puts its line.
#include "platform/owl/color.h"
#include "platform/owl/dc.h"
#include "ui/deadline_mark.h"
#include "ui/draw_window.h"

#include <algorithm>
#include <array>
#include <cstdint>

using namespace core;

namespace {

constexpr const char* kNoQuests = "No quests so far...";
constexpr const char* kNoGameDirectory[] = {
    "No Darklands game directory was found.",
    "Choose the folder that holds darkland.lst and SAVES",
    "with Game Directory... in the File menu.",
};
constexpr int kTitleIndent = 30;
constexpr int kSmallestMark = 6;
constexpr int kMarkGap = 3;  // at least this much room on either side of a mark

// Rows top to top + height - 1 of the document meet the area.
bool MeetsRows(const TRect& area, int top, int height) {
    return top < area.bottom && top + height > area.top;
}

}  // namespace

int DrawWindow::LineTop(std::size_t line) const {
    if (line == 0)
        return Margins.top;
    return Margins.top + 2 * LineHeight + (static_cast<int>(line) - 1) * LineStep;
}

// Line n stands in the rows LineTop(n) to LineTop(n) + LineStep - 1, its text's cell inside.
LineRange DrawWindow::QuestLinesMeeting(int top, int bottom) const {
    const std::size_t count = Document.GetLines().size();
    const std::int64_t firstTop = LineTop(1);
    if (count < 2 || LineStep <= 0 || bottom <= firstTop || bottom <= top)
        return {1, 1};
    const auto lineAt = [&](std::int64_t y) {
        return static_cast<std::size_t>(std::max<std::int64_t>(y - firstTop, 0) / LineStep) + 1;
    };
    return {std::min(lineAt(top), count), std::min(lineAt(std::int64_t{bottom} - 1) + 1, count)};
}

// In the system's text colour on its window colour, so a dark desktop theme gives a dark view.
// Only what meets the area is drawn: a paint costs what shows, whatever the length of the list.
void DrawWindow::Paint(TDC& dc, bool, TRect& rect) {
    dc.SetTextColor(owl::GetSysColor(owl::ColorWindowText));
    const QuestList& lines = Document.GetLines();
    if (lines.empty()) {
        if (!Document.HasGameDirectory())
            PaintWithoutGameDirectory(dc, rect);
        return;
    }
    if (MeetsRows(rect, LineTop(0), TitleHeight)) {
        dc.SelectObject(*TitleFont);
        dc.TextOut(Margins.left + kTitleIndent, LineTop(0), lines.front());
        dc.RestoreFont();
    }

    dc.SelectObject(*TextFont);
    if (lines.size() == 1) {
        if (MeetsRows(rect, LineTop(1), LineStep))
            dc.TextOut(Margins.left, LineTop(1), kNoQuests);
    } else {
        const LineRange shown = QuestLinesMeeting(rect.top, rect.bottom);
        for (std::size_t line = shown.first; line < shown.end; ++line)
            dc.TextOut(Margins.left, LineTop(line), lines[line]);
    }
    PaintSelectedQuest(dc, rect);
    dc.RestoreFont();
    PaintDeadlineMarks(dc, rect);
    PaintNewMarks(dc, rect);
}

void DrawWindow::PaintWithoutGameDirectory(TDC& dc, const TRect& area) {
    dc.SelectObject(*TextFont);
    int y = Margins.top;
    for (const char* line : kNoGameDirectory) {
        if (MeetsRows(area, y, LineHeight))
            dc.TextOut(Margins.left, y, line);
        y += LineHeight;
    }
    dc.RestoreFont();
}

// Drawn over the lines as Paint drew them, in the text font. The band's smoothed edge reaches
// half a pixel past its top and bottom.
void DrawWindow::PaintSelectedQuest(TDC& dc, const TRect& area) {
    if (!SelectedQuest)
        return;
    const LineRange text = Document.QuestText(*SelectedQuest);
    const int top = LineTop(text.first);
    const int bottom = LineTop(text.end);
    if (!MeetsRows(area, top - 1, bottom - top + 2))
        return;
    const int left = Margins.left - 2;
    const int right = Margins.left + WidestLine + 2;
    const TColor highlight = owl::GetSysColor(owl::ColorHighlight);
    const std::array<TPoint, 4> band{TPoint{left, top}, TPoint{right, top}, TPoint{right, bottom},
                                     TPoint{left, bottom}};
    dc.Polygon(band, highlight, highlight);
    dc.SetTextColor(owl::GetSysColor(owl::ColorHighlightText));
    const QuestList& lines = Document.GetLines();
    const LineRange shown = QuestLinesMeeting(area.top, area.bottom);
    for (std::size_t line = std::max(text.first, shown.first); line < std::min(text.end, shown.end);
         ++line)
        dc.TextOut(Margins.left, LineTop(line), lines[line]);
    dc.SetTextColor(owl::GetSysColor(owl::ColorWindowText));
}

// One mark beside each quest line with a due date, centred in the margin and on the line; it
// grows with the fonts as far as the margin allows. The quests are in line order: only the
// marks whose squares meet the area are looked at and drawn. A mark's smoothed edge reaches
// half a pixel past its square, into the row above it.
void DrawWindow::PaintDeadlineMarks(TDC& dc, const TRect& area) {
    const int side = std::clamp(LineHeight * 2 / 3, kSmallestMark, Margins.left - 2 * kMarkGap);
    const int left = (Margins.left - side) / 2;
    const auto markTop = [this, side](const QuestDeadline& quest) {
        return LineTop(quest.line) + (LineHeight - side) / 2;
    };
    const std::vector<QuestDeadline>& deadlines = Document.GetDeadlines();
    const auto first = std::ranges::partition_point(
        deadlines, [&](const QuestDeadline& quest) { return markTop(quest) + side < area.top; });
    for (auto quest = first; quest != deadlines.end() && markTop(*quest) <= area.bottom; ++quest) {
        const int top = markTop(*quest);
        DrawQuestMark(dc, MarkKindOf(quest->daysLeft), {left, top, left + side, top + side},
                      dc.GetTextColor());
    }
}
