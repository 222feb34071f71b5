// QuestDocument: the save game read through the reader's operations, and kept as a value of
// its own beside its lines.
#include "ui/quest_document.h"

#include "core/quest_writer.h"
#include "core/save_directory.h"
#include "platform/crt/current_dir.h"

#include <algorithm>

using namespace core;

QuestDocument::QuestDocument() : GameDirectory(crt::CurrentDirectory().value_or("")) {
    Forget();
}

bool QuestDocument::Load(const SaveSuffix& suffix) {
    if (!OpenSaveGame(SaveGamePath(suffix), suffix))
        return false;
    Game = OpenedSaveGame();
    Lines.assign({TitleLine()});
    AppendQuestLines(Lines);
    QuestStarts.assign(1, 1);
    for (const QuestRecord& quest : Game->quests)
        QuestStarts.push_back(QuestStarts.back() + static_cast<std::size_t>(LineCount(quest)));
    Deadlines = QuestDeadlines(*Game);
    return true;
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
    QuestStarts.assign(1, 1);
    Deadlines.clear();
}

const SaveSuffix& QuestDocument::GetSuffix() const {
    static const SaveSuffix none;
    return Game ? Game->facts.suffix : none;
}

// A quest's last line is the empty one that separates it from the next.
LineRange QuestDocument::QuestText(int number) const {
    const auto quest = static_cast<std::size_t>(number);
    return {QuestStarts[quest - 1], QuestStarts[quest] - 1};
}

std::optional<int> QuestDocument::QuestAtLine(std::size_t line) const {
    const auto after = std::ranges::upper_bound(QuestStarts, line);
    if (after == QuestStarts.begin() || after == QuestStarts.end())
        return std::nullopt;
    return static_cast<int>(after - QuestStarts.begin());
}
