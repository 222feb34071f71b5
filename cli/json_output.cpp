// The JSON documents of zarvik-cli, made with nlohmann::json; keys in the order documented.
#include "cli/json_output.h"

#include "cli/map_places.h"
#include "core/cp1252.h"
#include "core/quest_names.h"
#include "core/save_directory.h"

#include <nlohmann/json.hpp>

#include <cstdio>

using namespace core;

namespace {

using Json = nlohmann::ordered_json;

Json Text(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// The month as the lines show it, counted from 1.
Json DateJson(const GameDate& date) {
    return {{"year", date.year}, {"month", date.month + 1}, {"day", date.day}};
}

std::string_view KindName(QuestKind kind) {
    switch (kind) {
    case QuestKind::Get:
        return "get";
    case QuestKind::Return:
        return "return";
    case QuestKind::Raubritter:
        break;
    }
    return "raubritter";
}

// Where a place or the party stands on the map: its cell and its mark's centre in the map's
// pixels; null where the map has no place for it.
Json MapJson(const std::optional<MapSpot>& spot) {
    if (!spot)
        return Json();
    return {{"cell", {{"x", spot->cell.x}, {"y", spot->cell.y}}},
            {"centre", {{"x", spot->centre.x}, {"y", spot->centre.y}}}};
}

// Where the party is: the name of the place it is at, null in the wilderness, and its own
// position on the map.
Json PartyJson(const SaveGame& game) {
    const std::optional<int> slot = PartySlot(game);
    return {{"place", slot ? Text(game.locations.Name(*slot)) : Json()},
            {"map", MapJson(SpotOfParty(game.party))}};
}

// The save game's own fields, beginning with its suffix and file name.
Json SaveJson(const SaveGameFacts& save, const std::string& fileName) {
    return {
        {"suffix", Text(save.suffix)},      {"file", Text(fileName)},
        {"save_name", Text(save.saveName)}, {"location", Text(save.location)},
        {"date", DateJson(save.date)},      {"hour", save.hour},
    };
}

// The object of a save game read whole: its own fields and where its party is.
Json SaveGameJson(const SaveGame& game) {
    Json save = SaveJson(game.facts, SaveGameFileName(game.facts.suffix));
    save["party"] = PartyJson(game);
    return save;
}

// The last-write time as the stamp holds it, in local time: "1996-05-04T12:00:00".
std::string StampText(FileStamp stamp) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", 1980 + (stamp.date >> 9),
                  (stamp.date >> 5) & 0xF, stamp.date & 0x1F, stamp.time >> 11,
                  (stamp.time >> 5) & 0x3F, (stamp.time & 0x1F) * 2);
    return text;
}

// A value indented by two per level. Every text was made UTF-8 from cp1252, so nothing is left
// for the replacement to do.
std::string Dump(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

// The text of a value that stands `levels` levels deep in the document: its lines after the
// first indented as deep as it stands.
std::string Nested(const Json& json, int levels) {
    const std::string indent(static_cast<std::size_t>(2 * levels), ' ');
    std::string nested;
    // A line feed inside a text is written as \n, so each one here ends a line of the document.
    for (const char c : Dump(json)) {
        nested += c;
        if (c == '\n')
            nested += indent;
    }
    return nested;
}

}  // namespace

const TwoNearestCitiesResult& NearestCities::Of(int place) {
    std::optional<TwoNearestCitiesResult>& nearest = nearest_[static_cast<std::size_t>(place)];
    if (!nearest)
        nearest = cities_.TwoNearest(place);
    return *nearest;
}

namespace {

Json QuestJson(const SaveGame& game, NearestCities& nearest, const QuestRecord& quest, int number) {
    const LocationTable& locations = game.locations;
    const QuestKind kind = quest.Kind();
    Json cities = Json::array();
    if (quest.NamesNearestCities()) {
        const TwoNearestCitiesResult& two = nearest.Of(quest.place);
        for (const NearestCityResult& city : {two.first, two.second})
            cities.push_back({{"city", Text(LocationNameOf(locations, city.city))},
                              {"sector", SectorName(city.sector)},
                              {"map", MapJson(SpotOfSlot(locations, city.city))}});
    }
    const std::optional<int> daysLeft = DaysLeft(quest, game.facts.date);
    return {
        {"number", number},
        {"kind", KindName(kind)},
        // What a quest of its kind does not have is null.
        {"item", kind == QuestKind::Raubritter ? Json() : Text(ItemNameOf(game.items, quest.item))},
        {"giver", Text(GiverTitle(quest.giver))},
        {"place", Text(LocationNameOf(locations, quest.place))},
        {"place_map", MapJson(SpotOfSlot(locations, quest.place))},
        {"home", quest.HasHome() ? Text(LocationNameOf(locations, quest.home)) : Json()},
        {"home_map", quest.HasHome() ? MapJson(SpotOfSlot(locations, quest.home)) : Json()},
        {"nearest_cities", cities},
        {"due", quest.ShowsDueDate() ? DateJson(quest.Due()) : Json()},
        {"start", quest.ShowsDueDate() ? Json() : DateJson(quest.Start())},
        {"days_left", daysLeft ? Json(*daysLeft) : Json()},
    };
}

// The objects of the quests at these positions of the save game's list.
Json QuestsAt(const SaveGame& game, const std::vector<std::size_t>& positions) {
    NearestCities nearest(game.locations);
    Json quests = Json::array();
    for (const std::size_t position : positions)
        quests.push_back(
            QuestJson(game, nearest, game.quests.at(position), static_cast<int>(position) + 1));
    return quests;
}

std::string_view OutcomeName(ChangesOutcome outcome) {
    switch (outcome) {
    case ChangesOutcome::Compared:
        return "compared";
    case ChangesOutcome::Damaged:
        return "damaged";
    case ChangesOutcome::Unreadable:
        return "unreadable";
    case ChangesOutcome::OtherCampaign:
        return "other_campaign";
    case ChangesOutcome::NoOlderSave:
        break;
    }
    return "no_older_save";
}

}  // namespace

// The document up to its quests: the save game's object without its closing line, and the
// key of the quests, whose list follows.
QuestsJson::QuestsJson(const SaveGame& game, TextSink& out)
    : game_(game), out_(out), nearest_(game.locations) {
    std::string head = Dump(SaveGameJson(game));
    head.resize(head.size() - std::string_view("\n}").size());
    out_.Write(head + ",\n  \"quests\": [");
}

void QuestsJson::Quest(const QuestRecord& quest, int number) {
    out_.Write((written_++ == 0 ? "\n    " : ",\n    ") +
               Nested(QuestJson(game_, nearest_, quest, number), 2));
}

void QuestsJson::Finish() {
    out_.Write(written_ == 0 ? "]\n}\n" : "\n  ]\n}\n");
}

std::string ChangesJson(const SaveGame& newer, const ChangesSince& since) {
    const bool olderNamed = since.outcome != ChangesOutcome::NoOlderSave;
    Json document = SaveGameJson(newer);
    document["changes"] = {
        {"since", olderNamed ? Text(SaveGameFileName(since.olderSuffix)) : Json()},
        {"outcome", OutcomeName(since.outcome)},
        {"summary", Text(ChangesSummary(since))},
        {"reason", since.reason.empty() ? Json() : Text(since.reason)},
        {"new", QuestsAt(newer, since.changes.added)},
        {"gone", since.older ? QuestsAt(*since.older, since.changes.gone) : Json::array()},
    };
    return Dump(document) + '\n';
}

// Null for a save game that holds all its header calls for; its length and the length due,
// which is the least one when it ends before a count, for one cut short.
Json EndsEarlyJson(const std::optional<SaveExtent>& extent) {
    if (!extent)
        return Json();
    return {{"size", extent->size}, {"needed", extent->needed}, {"exact", extent->countsRead}};
}

std::string SaveGamesJson(const std::vector<ListedSaveGame>& saves) {
    Json json = Json::array();
    for (const ListedSaveGame& listed : saves) {
        Json save = SaveJson(listed.save, listed.fileName);
        // Fields that a save game cut short does not hold are none, not zeros.
        if (listed.endsEarly && !listed.endsEarly->HoldsShownHeader()) {
            for (const char* field : {"save_name", "location", "date", "hour"})
                save[field] = Json();
        }
        save["last_write"] = StampText(listed.stamp);
        save["ends_early"] = EndsEarlyJson(listed.endsEarly);
        json.push_back(save);
    }
    return Dump(json) + '\n';
}
