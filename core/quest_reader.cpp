// The one save game the reader's operations keep, and its lines.
#include "core/quest_reader.h"

#include "core/header_text.h"
#include "core/last_error.h"
#include "core/quest_names.h"
#include "core/quest_output.h"
#include "core/quest_writer.h"
#include "core/save_game_reader.h"

#include <numeric>

namespace core {

namespace {

// Keeps one save game for the whole program, shared by the functions that take no SaveGame.
// OpenSaveGame replaces it only after a successful read and sets linesPending; AppendQuestLines
// clears that flag, so an open gives its lines at most once. QuestDeadlines works only on the game
// passed in and must count lines just as WriteQuestLines writes them.
struct Opened {
    SaveGame game;
    std::string titleLine;
    // From a successful OpenSaveGame until its lines are appended.
    bool linesPending = false;
};

Opened& Kept() {
    static Opened opened;
    return opened;
}

}  // namespace

bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix) {
    Opened& kept = Kept();
    // Cleared before the read, so after a failed open the older game, though still kept, has no
    // lines to append.
    kept.linesPending = false;
    auto read = ReadSaveGame(path, suffix);
    if (const auto* error = std::get_if<ReadError>(&read)) {
        SetLastError(error->message);
        return false;
    }
    kept.game = std::move(std::get<SaveGame>(read));
    kept.titleLine = TitleLine(kept.game.facts);
    kept.linesPending = true;
    return true;
}

int AppendQuestLines(QuestList& list) {
    Opened& kept = Kept();
    if (!kept.linesPending)
        return 0;
    kept.linesPending = false;
    QuestListSink sink(list);
    QuestOutput out(sink);
    return WriteQuestLines(kept.game, out);
}

const SaveGame& OpenedSaveGame() {
    return Kept().game;
}

const std::string& TitleLine() {
    return Kept().titleLine;
}

std::string LocationName(int slot) {
    return std::string(LocationNameOf(Kept().game.locations, slot));
}

std::string ItemName(int item) {
    return std::string(ItemNameOf(Kept().game.items, item));
}

std::vector<QuestDeadline> QuestDeadlines(const SaveGame& game) {
    std::vector<std::size_t> inGameOrder(game.quests.size());
    std::iota(inGameOrder.begin(), inGameOrder.end(), std::size_t{0});
    return QuestDeadlines(game, inGameOrder);
}

std::vector<QuestDeadline> QuestDeadlines(const SaveGame& game,
                                          std::span<const std::size_t> positions) {
    std::vector<QuestDeadline> deadlines;
    std::size_t line = 1;  // behind the title line
    for (const std::size_t position : positions) {
        const QuestRecord& quest = game.quests.at(position);
        if (const auto daysLeft = DaysLeft(quest, GameDate(game.facts.date)))
            deadlines.push_back({line, *daysLeft});
        line += static_cast<std::size_t>(LineCount(quest));
    }
    return deadlines;
}

}  // namespace core
