// DrawWindow's selected quest: one quest at a time, its lines in the system's highlight colours,
// scrolled into view, moved with Up and Down and picked with a click.
#include "core/quest_reader.h"
#include "core/quest_writer.h"
#include "platform/owl/color.h"
#include "platform/owl/dc.h"
#include "platform/owl/scroller.h"
#include "platform/owl/virtual_keys.h"
#include "ui/draw_window.h"

#include <algorithm>
#include <array>

namespace {

// The top of a line behind the title: the title takes two line heights.
int LineTop(const TRect& margins, int lineHeight, int lineStep, std::size_t line) {
    return margins.top + 2 * lineHeight + (static_cast<int>(line) - 1) * lineStep;
}

}  // namespace

// Where each quest's lines begin behind the title line, from the save game the list shows.
void DrawWindow::NoteQuestLines() {
    QuestLines.assign(1, 1);
    for (const core::QuestRecord& quest : core::OpenedSaveGame().quests)
        QuestLines.push_back(QuestLines.back() + static_cast<std::size_t>(core::LineCount(quest)));
}

std::optional<int> DrawWindow::QuestOfLine(std::size_t line) const {
    const auto after = std::ranges::upper_bound(QuestLines, line);
    if (after == QuestLines.begin() || after == QuestLines.end())
        return std::nullopt;
    return static_cast<int>(after - QuestLines.begin());
}

void DrawWindow::SelectQuest(std::optional<int> number) {
    if (number && (*number < 1 || static_cast<std::size_t>(*number) >= QuestLines.size()))
        number.reset();
    if (number == SelectedQuest)
        return;
    SelectedQuest = number;
    if (SelectedQuest && Scroller) {
        // Its lines into view, scrolled no further than that.
        const std::size_t first = QuestLines[static_cast<std::size_t>(*SelectedQuest) - 1];
        const std::size_t end = QuestLines[static_cast<std::size_t>(*SelectedQuest)];
        const int top = LineTop(Margins, LineHeight, LineStep, first);
        const int bottom = LineTop(Margins, LineHeight, LineStep, end);
        const int height = GetClientRect().Height();
        const int y = Scroller->YPos();
        if (top < y)
            Scroller->ScrollTo(Scroller->XPos(), top);
        else if (bottom > y + height)
            Scroller->ScrollTo(Scroller->XPos(), std::min(top, bottom - height));
    }
    Invalidate(true);
    if (QuestSelected)
        QuestSelected(SelectedQuest);
}

bool DrawWindow::MoveSelection(unsigned key) {
    if (!SelectedQuest || (key != owl::VkUp && key != owl::VkDown))
        return false;
    const int last = static_cast<int>(QuestLines.size()) - 1;
    SelectQuest(std::clamp(*SelectedQuest + (key == owl::VkDown ? 1 : -1), 1, last));
    return true;
}

void DrawWindow::EvLButtonDown(unsigned, const TPoint& point) {
    const int y = point.y + (Scroller ? Scroller->YPos() : 0) - Margins.top - 2 * LineHeight;
    if (y >= 0 && LineStep > 0) {
        if (const auto quest = QuestOfLine(static_cast<std::size_t>(y / LineStep) + 1))
            SelectQuest(quest);
    }
    DefaultProcessing();
}

// Drawn over the lines as Paint drew them, in the text font.
void DrawWindow::PaintSelectedQuest(TDC& dc) {
    if (!SelectedQuest)
        return;
    const std::size_t first = QuestLines[static_cast<std::size_t>(*SelectedQuest) - 1];
    std::size_t end =
        std::min(QuestLines[static_cast<std::size_t>(*SelectedQuest)], QuestList->size());
    // Without the empty line that follows a quest's lines.
    while (end > first && (*QuestList)[end - 1].find_first_not_of(' ') == std::string::npos)
        --end;
    const int top = LineTop(Margins, LineHeight, LineStep, first);
    const int bottom = LineTop(Margins, LineHeight, LineStep, end);
    const int left = Margins.left - 2;
    const int right = Margins.left + WidestLine + 2;
    const TColor highlight = owl::GetSysColor(owl::ColorHighlight);
    const std::array<TPoint, 4> band{TPoint{left, top}, TPoint{right, top}, TPoint{right, bottom},
                                     TPoint{left, bottom}};
    dc.Polygon(band, highlight, highlight);
    dc.SetTextColor(owl::GetSysColor(owl::ColorHighlightText));
    for (std::size_t line = first; line < end; ++line)
        dc.TextOut(Margins.left, LineTop(Margins, LineHeight, LineStep, line), (*QuestList)[line]);
    dc.SetTextColor(owl::GetSysColor(owl::ColorWindowText));
}
