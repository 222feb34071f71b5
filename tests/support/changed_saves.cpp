// Two of Anna's save games a day apart.
#include "tests/support/changed_saves.h"

#include "tests/support/example_game.h"

namespace gamewriter {

std::filesystem::path WriteAnnaSave(GameDirectory& game, const std::string& suffix,
                                    std::vector<Event> events, LocalTime time) {
    SaveGame save = AnnaSave();
    save.events = std::move(events);
    const std::filesystem::path path = game.WriteSave("DKSAVE" + suffix + ".SAV", save);
    SetLastWriteTime(path, time);
    return path;
}

void WriteChangedSaves(GameDirectory& game, const std::string& newer) {
    Event fetch = ReturnQuest(2, 9);
    fetch.dueYear = 1499;  // no due date: the item is to be fetched
    WriteAnnaSave(game, "2", {ReturnQuest(1, 1), ReturnQuest(2, 1), ReturnQuest(3, 1)},
                  kEarlierSave);
    WriteAnnaSave(game, newer, {ReturnQuest(3, 1), ReturnQuest(1, 1), fetch}, kLaterSave);
}

}  // namespace gamewriter
