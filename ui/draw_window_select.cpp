// DrawWindow's selected quest: one quest at a time, scrolled into view, moved with Up and Down
// to the quest shown above or below and picked with a click on its lines.
#include "platform/owl/scroller.h"
#include "platform/owl/virtual_keys.h"
#include "ui/draw_window.h"

#include <algorithm>

void DrawWindow::SelectQuest(std::optional<int> number) {
    if (number && (*number < 1 || *number > Document.QuestCount()))
        number.reset();
    if (number == SelectedQuest)
        return;
    SelectedQuest = number;
    ScrollSelectedIntoView();
    Invalidate(true);
    if (QuestSelected)
        QuestSelected(SelectedQuest);
}

// Its lines into view, scrolled no further than that.
void DrawWindow::ScrollSelectedIntoView() {
    if (!SelectedQuest || !Scroller)
        return;
    const LineRange text = Document.QuestText(*SelectedQuest);
    const int top = LineTop(text.first);
    const int bottom = LineTop(text.end + 1);
    const int height = GetClientRect().Height();
    const int y = Scroller->YPos();
    if (top < y)
        Scroller->ScrollTo(Scroller->XPos(), top);
    else if (bottom > y + height)
        Scroller->ScrollTo(Scroller->XPos(), std::min(top, bottom - height));
}

bool DrawWindow::MoveSelection(unsigned key) {
    if (!SelectedQuest || (key != owl::VkUp && key != owl::VkDown))
        return false;
    SelectQuest(Document.QuestBeside(*SelectedQuest, key == owl::VkDown ? 1 : -1));
    return true;
}

std::optional<int> DrawWindow::QuestAtPoint(const TPoint& point) const {
    const int y = point.y + (Scroller ? Scroller->YPos() : 0);
    const LineRange at = QuestLinesMeeting(y, y + 1);
    if (at.first == at.end)
        return std::nullopt;
    return Document.QuestAtLine(at.first);
}

void DrawWindow::EvLButtonDown(unsigned, const TPoint& point) {
    if (const std::optional<int> quest = QuestAtPoint(point))
        SelectQuest(quest);
    DefaultProcessing();
}
