// DrawWindow's tooltip: resting on a quest's lines tells how far and in which direction its
// place lies from the party, and whether it is new since the previous save game.
#include "core/save_directory.h"
#include "platform/owl/scroller.h"
#include "ui/bearing_line.h"
#include "ui/draw_window.h"

#include <algorithm>

using namespace core;

namespace {

constexpr const char* kNewSince = "New since ";

}  // namespace

// The tip covers the quest's lines, so it goes when the pointer leaves them.
std::optional<owl::WindowTip> DrawWindow::GetTooltip(const TPoint& point) {
    const SaveGame* game = Document.GetSaveGame();
    const std::optional<int> number = QuestAtPoint(point);
    if (!game || !number)
        return std::nullopt;
    const std::size_t position = static_cast<std::size_t>(*number) - 1;
    std::string text = BearingLine(*game, game->quests[position]);
    const ChangesSince& since = Document.GetChanges();
    if (std::ranges::find(since.changes.added, position) != since.changes.added.end())
        text.append("\n").append(kNewSince).append(SaveGameFileName(since.olderSuffix));
    const LineRange lines = Document.QuestText(*number);
    const int x = Scroller ? Scroller->XPos() : 0;
    const int y = Scroller ? Scroller->YPos() : 0;
    return owl::WindowTip{text,
                          {Margins.left - x, LineTop(lines.first) - y,
                           Margins.left + WidestLine - x, LineTop(lines.end) - y}};
}
