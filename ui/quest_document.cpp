// QuestDocument: the save game read through the reader's operations, and kept as a value of
// its own beside its lines; the previous save game read and compared with it as it is read.
#include "ui/quest_document.h"

#include "core/quest_output.h"
#include "core/quest_writer.h"
#include "core/save_directory.h"
#include "platform/crt/current_dir.h"

#include <algorithm>
#include <cstddef>

using namespace core;

// Holds one save game and the tables derived from it, which translate between a quest's number
// (its position plus one), its place in the order shown and its lines. Load and SetOrder both run
// Arrange, which rebuilds those tables from the save game, and the lookups by number or line then
// read them. Forget empties everything but the order and the directory; QuestStarts keeps its
// single 1, so that QuestCount gives 0.
QuestDocument::QuestDocument() : GameDirectory(crt::CurrentDirectory().value_or("")) {
    Forget();
}

// In the game's order the lines are the reader's own, as they have always been.
bool QuestDocument::Load(const SaveSuffix& suffix) {
    if (!OpenSaveGame(SaveGamePath(suffix), suffix))
        return false;
    // Nothing held is replaced before the open has succeeded, so a failed load leaves the earlier
    // save game and its lines standing.
    Game = OpenedSaveGame();
    Changes = ChangesSincePrevious(*Game);
    Lines.assign({TitleLine()});
    Arrange();
    if (ShownOrder() == QuestOrder::AsInTheGame)
        AppendQuestLines(Lines);
    else
        WriteShownLines();
    return true;
}

void QuestDocument::SetOrder(QuestOrder order) {
    Order = order;
    if (!Game)
        return;
    // Only the title line stays; the quests' lines are written anew behind it.
    Lines.resize(1);
    Arrange();
    WriteShownLines();
}

QuestOrder QuestDocument::ShownOrder() const {
    return Game && !CanOrder(*Game, Order) ? QuestOrder::AsInTheGame : Order;
}

void QuestDocument::Arrange() {
    Shown = QuestsInOrder(*Game, Order);
    ShownAt.assign(Shown.size(), 0);
    QuestStarts.assign(1, 1);
    for (std::size_t at = 0; at < Shown.size(); ++at) {
        // The inverse of Shown: {2, 0, 1} there gives {1, 2, 0} here.
        ShownAt[Shown[at]] = at;
        QuestStarts.push_back(QuestStarts.back() +
                              static_cast<std::size_t>(LineCount(Game->quests[Shown[at]])));
    }
    Deadlines = QuestDeadlines(*Game, Shown);
    NewQuestTexts.clear();
    for (const std::size_t position : Changes.changes.added)
        NewQuestTexts.push_back(QuestText(static_cast<int>(position) + 1));
    // The added quests come by position, which need not be their order on the lines. QuestText
    // needs ShownAt and QuestStarts, so this part follows the loop.
    std::ranges::sort(NewQuestTexts, {}, &LineRange::first);
}

void QuestDocument::WriteShownLines() {
    QuestListSink sink(Lines);
    QuestOutput out(sink);
    WriteQuestLines(*Game, Shown, out);
}

void QuestDocument::SetWithoutGameDirectory() {
    GameDirectoryOpen = false;
    Forget();
}

void QuestDocument::EnterGameDirectory(std::string directory) {
    GameDirectoryOpen = true;
    GameDirectory = std::move(directory);
    Forget();
}

void QuestDocument::Forget() {
    Game.reset();
    Lines.clear();
    Shown.clear();
    ShownAt.clear();
    QuestStarts.assign(1, 1);
    Deadlines.clear();
    Changes = {};
    NewQuestTexts.clear();
}

const SaveSuffix& QuestDocument::GetSuffix() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const SaveSuffix none;
    return Game ? Game->facts.suffix : none;
}

// A quest's last line is the empty one that separates it from the next.
LineRange QuestDocument::QuestText(int number) const {
    const std::size_t at = ShownAt[static_cast<std::size_t>(number) - 1];
    return {QuestStarts[at], QuestStarts[at + 1] - 1};
}

std::optional<int> QuestDocument::QuestAtLine(std::size_t line) const {
    const auto after = std::ranges::upper_bound(QuestStarts, line);
    if (after == QuestStarts.begin() || after == QuestStarts.end())
        return std::nullopt;
    return static_cast<int>(Shown[static_cast<std::size_t>(after - QuestStarts.begin()) - 1]) + 1;
}

int QuestDocument::QuestBeside(int number, int step) const {
    // The number must lie from 1 to QuestCount(); last is then at least 0, as clamp requires.
    const auto at = static_cast<std::ptrdiff_t>(ShownAt[static_cast<std::size_t>(number) - 1]);
    const auto last = static_cast<std::ptrdiff_t>(Shown.size()) - 1;
    return static_cast<int>(
               Shown[static_cast<std::size_t>(std::clamp(at + step, std::ptrdiff_t{0}, last))]) +
           1;
}
