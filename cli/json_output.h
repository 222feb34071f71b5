// zarvik-cli's output for scripts: the quests of a save game, and the save games, as JSON.
#pragma once

#include "core/changes_since.h"
#include "core/nearest_city.h"
#include "core/quest_list.h"
#include "core/save_game.h"
#include "core/save_game_reader.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The two nearest cities of a save game's places, each place's searched once.
class NearestCities {
public:
    explicit NearestCities(const core::LocationTable& locations) : cities_(locations) {}
    const core::TwoNearestCitiesResult& Of(int place);

private:
    core::CitySearch cities_;
    std::array<std::optional<core::TwoNearestCitiesResult>, core::LocationTable::kSlots> nearest_;
};

// One object for the save game with its "quests", one object per quest; UTF-8, ended by a
// line feed. The keys are described in zarvik-cli(1). Each quest is written as it is read, so
// a long list is never held whole, neither its quests nor its text.
class QuestsJson : public core::QuestSink {
public:
    // The save game's own fields are written at once; the tables must stay until Finish.
    QuestsJson(const core::SaveGame& game, core::TextSink& out);

    // The next quest, numbered as the next in the game's order; or numbered as given.
    void Quest(const core::QuestRecord& quest) override { Quest(quest, written_ + 1); }
    void Quest(const core::QuestRecord& quest, int number);

    // Closes the document.
    void Finish();

private:
    const core::SaveGame& game_;
    core::TextSink& out_;
    int written_ = 0;
    NearestCities nearest_;
};

// The save game's object with a "changes" object: what changed since the previous save game.
std::string ChangesJson(const core::SaveGame& newer, const core::ChangesSince& since);

// One object per save game, in directory order.
std::string SaveGamesJson(const std::vector<core::ListedSaveGame>& saves);
