// Reading a save game and the item list into a SaveGame value, from their files or from bytes
// in memory; a failure says why, and no state is kept anywhere else.
#pragma once

#include "core/discovery.h"
#include "core/quest_record.h"
#include "core/save_game.h"
#include "core/save_source.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace core {

struct ReadError {
    std::string message;   // what LastError says of it
    bool damaged = false;  // the save game itself is damaged, not only out of reach
};

// Takes the listed quests one by one as they are read.
class QuestSink {
public:
    virtual void Quest(const QuestRecord& quest) = 0;

protected:
    ~QuestSink() = default;
};

// One save game being read: its header, places and item names first, then its quests, which
// go to a sink as the event block is read a part at a time, so that a long list is never held
// whole on its way to an output.
class SaveGameReader {
public:
    // The save game at `path` (".\SAVES\DKSAVE3.SAV", its suffix naming it in the title) and
    // "darkland.lst" of the current directory.
    static std::variant<SaveGameReader, ReadError> Open(const std::string& path,
                                                        const SaveSuffix& suffix);

    // The same of bytes in memory, named by the path of the suffix's save game; the bytes must
    // stay until the quests are read.
    static std::variant<SaveGameReader, ReadError> Open(std::span<const std::uint8_t> save,
                                                        std::span<const std::uint8_t> items,
                                                        const SaveSuffix& suffix);

    // The save game without its quests.
    const SaveGame& Game() const { return game_; }

    // Hands every listed quest to the sink, in event order. Then an error when the file was
    // written since it was opened: what the sink and Game() hold is then no whole save game.
    [[nodiscard]] std::optional<ReadError> ReadQuests(QuestSink& sink);

    // The save game with its quests, which are read first; an error as ReadQuests gives.
    std::variant<SaveGame, ReadError> Finish() &&;

private:
    SaveGameReader(SaveSource save, std::string path, ItemList items, const SaveSuffix& suffix);

    SaveSource save_;
    std::string path_;
    SaveGame game_;
    int shift_ = 0;                // N
    std::int16_t eventCount_ = 0;  // Q
};

// The whole save game, its quests kept.
std::variant<SaveGame, ReadError> ReadSaveGame(const std::string& path, const SaveSuffix& suffix);
std::variant<SaveGame, ReadError> ReadSaveGame(std::span<const std::uint8_t> save,
                                               std::span<const std::uint8_t> items,
                                               const SaveSuffix& suffix);

}  // namespace core
