// The save game the window shows, as its views draw it: the save game itself (a value of the
// document's own), its lines (the title line first) in the order chosen, where each quest's
// lines stand, the days left to each due date, what changed since the previous save game, and
// the game directory it comes from. It holds no window: the quest list and the map are views
// over it.
#pragma once

#include "core/changes_since.h"
#include "core/discovery.h"
#include "core/quest_list.h"
#include "core/quest_order.h"
#include "core/quest_reader.h"
#include "core/save_game.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Lines first to one past the last of the list.
struct LineRange {
    std::size_t first = 0;
    std::size_t end = 0;
};

class QuestDocument {
public:
    // The game directory is the current directory.
    QuestDocument();

    // Reads the save game of that suffix from the game directory in place of the one held.
    // False with the reason in LastError; nothing held changes then.
    bool Load(const core::SaveSuffix& suffix);

    // The current directory is no game directory: nothing can be loaded until one is entered.
    void SetWithoutGameDirectory();
    // The current directory is a game directory now: nothing of the one before is held.
    void EnterGameDirectory(std::string directory);

    bool HasGameDirectory() const { return GameDirectoryOpen; }
    // Its full path; empty when the current directory could not be read.
    const std::string& GetGameDirectory() const { return GameDirectory; }

    // None before the first load and after entering another game directory.
    const core::SaveGame* GetSaveGame() const { return Game ? &*Game : nullptr; }
    // Empty before a save game is held.
    const core::SaveSuffix& GetSuffix() const;
    // The title line and every quest's lines, as Save As writes them; empty without a save game.
    const core::QuestList& GetLines() const { return Lines; }
    int QuestCount() const { return static_cast<int>(QuestStarts.size()) - 1; }
    // Of the quests with a due date, in line order.
    const std::vector<core::QuestDeadline>& GetDeadlines() const { return Deadlines; }

    // The quests in another order: the lines, their places and the deadlines follow. Each
    // quest keeps its number, the game's.
    void SetOrder(core::QuestOrder order);
    // As chosen; the game's until another is.
    core::QuestOrder GetOrder() const { return Order; }
    // As shown: the chosen one, or the game's while the save game cannot be shown in it (nearest
    // first without the party's position).
    core::QuestOrder ShownOrder() const;
    // The positions in the save game's quests (each number less one), as the lines show them.
    const std::vector<std::size_t>& QuestsShown() const { return Shown; }

    // What changed since the previous save game in SAVES, read with this one.
    const core::ChangesSince& GetChanges() const { return Changes; }
    // The lines of each quest new since then, in line order.
    const std::vector<LineRange>& GetNewQuestTexts() const { return NewQuestTexts; }

    // The lines of quest `number` (from 1) without the empty line that follows them.
    LineRange QuestText(int number) const;
    // The quest whose lines, or the empty line after them, hold the line; none for the title.
    std::optional<int> QuestAtLine(std::size_t line) const;
    // The quest shown `step` quests below quest `number` (above it for a negative step); the
    // last or the first where the list ends before.
    int QuestBeside(int number, int step) const;

private:
    void Forget();
    // The quests' places in the order, their lines', the deadlines and the new quests' lines.
    void Arrange();
    // The quests' lines behind the title line, in that order.
    void WriteShownLines();

    bool GameDirectoryOpen = true;
    std::string GameDirectory;
    std::optional<core::SaveGame> Game;
    core::QuestOrder Order = core::QuestOrder::AsInTheGame;
    core::QuestList Lines;
    std::vector<std::size_t> Shown;        // the positions of the quests, line by line
    std::vector<std::size_t> ShownAt;      // where each position is shown among them
    std::vector<std::size_t> QuestStarts;  // each shown quest's first line, and one past the last
    std::vector<core::QuestDeadline> Deadlines;
    core::ChangesSince Changes;
    std::vector<LineRange> NewQuestTexts;
};
