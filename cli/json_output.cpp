// The JSON documents of zarvik-cli, made with nlohmann::json; keys in the order documented.
#include "cli/json_output.h"

#include "core/cp1252.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

Json Text(const std::string& cp1252) {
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

Json QuestJson(const Quest& quest) {
    Json cities = Json::array();
    for (const CityBearing& city : quest.nearestCities)
        cities.push_back({{"city", Text(city.city)}, {"sector", city.sector}});
    return {
        {"number", quest.number},
        {"kind", KindName(quest.kind)},
        // What a quest of its kind does not have is null.
        {"item", quest.kind == QuestKind::Raubritter ? Json() : Text(quest.item)},
        {"giver", Text(quest.giver)},
        {"place", Text(quest.place)},
        {"home", quest.kind == QuestKind::Return ? Json() : Text(quest.home)},
        {"nearest_cities", cities},
        {"due", quest.due ? DateJson(quest.date) : Json()},
        {"start", quest.due ? Json() : DateJson(quest.date)},
        {"days_left", quest.daysLeft ? Json(*quest.daysLeft) : Json()},
    };
}

// The save game's own fields, beginning with its suffix and file name.
Json SaveJson(const SaveGameFacts& save, const std::string& fileName) {
    return {
        {"suffix", Text(save.suffix)},      {"file", Text(fileName)},
        {"save_name", Text(save.saveName)}, {"location", Text(save.location)},
        {"date", DateJson(save.date)},      {"hour", save.hour},
    };
}

// The last-write time as the stamp holds it, in local time: "1996-05-04T12:00:00".
std::string StampText(FileStamp stamp) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", 1980 + (stamp.date >> 9),
                  (stamp.date >> 5) & 0xF, stamp.date & 0x1F, stamp.time >> 11,
                  (stamp.time >> 5) & 0x3F, (stamp.time & 0x1F) * 2);
    return text;
}

// Every text was made UTF-8 from cp1252, so nothing is left for the replacement to do.
std::string Document(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string QuestsJson(const SaveGameFacts& save, const std::vector<Quest>& quests) {
    Json json = SaveJson(save, "DKSAVE" + save.suffix + ".SAV");
    Json& list = json["quests"] = Json::array();
    for (const Quest& quest : quests)
        list.push_back(QuestJson(quest));
    return Document(json);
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
    return Document(json);
}
