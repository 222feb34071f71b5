// zarvik-cli --json: documents a JSON parser reads, agreeing with the text output on every save
// game of the demo, with the days left counted in the game's calendar.
#include "tests/cli/run_cli.h"

#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"
#include "tools/gamewriter/demo_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;

// getline drops the line feed, and a line feed at the very end adds no empty entry: "a\n\nb\n"
// gives "a", "" and "b". Empty lines within the text are kept, which the quest list comparison
// needs for the one after the title.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The values go through C varargs, so a std::string has to be passed as its c_str(). snprintf cuts
// a result longer than 511 characters, so a longer line would come out short and fail the
// comparison rather than overrun the buffer.
std::string Format(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// get throws when the value is not a string, so a null field ends the test with an error instead
// of comparing as an empty text.
std::string Str(const json& value) {
    return value.get<std::string>();
}

// "%4d/%02d/%02d" of a date object.
std::string DateText(const json& date) {
    // Month and day are padded to two digits as in the quest lines: 1402, 3 and 15 give
    // "1402/03/15".
    return Format("%4d/%02d/%02d", date["year"].get<int>(), date["month"].get<int>(),
                  date["day"].get<int>());
}

// The header fields as the title and summary lines show them.
std::string SaveText(const json& save) {
    // Unlike DateText, the date here is not padded: 1401/4/2. The hour is left to the callers,
    // since the summary line puts two spaces before it and the title one. The temporaries behind
    // the c_str() calls live until Format returns.
    return Format("%s: %s %s %d/%d/%d", ("DKSAVE" + Str(save["suffix"]) + ".SAV").c_str(),
                  Str(save["save_name"]).c_str(), Str(save["location"]).c_str(),
                  save["date"]["year"].get<int>(), save["date"]["month"].get<int>(),
                  save["date"]["day"].get<int>());
}

// The quest lines that a quest object stands for.
std::vector<std::string> QuestLines(const json& quest) {
    // The number is right-aligned to three places, so "  1: " is five characters wide and lines up
    // with the five spaces that begin the second line of a quest.
    std::string line = Format("%3d: ", quest["number"].get<int>());
    const std::string kind = Str(quest["kind"]);
    // Any kind other than get and return is taken for a raubritter quest here. The set of kinds
    // checked at the end of the quest test is what catches a new one.
    if (kind == "get")
        line += "Get " + Str(quest["item"]) + " from ";
    else if (kind == "return")
        line += "Return " + Str(quest["item"]) + " to " + Str(quest["giver"]) + " at ";
    else
        line += "Raubritter Quest - go to - ";
    line += Str(quest["place"]) + " ";
    // An empty array leaves the brackets out altogether. A filled one must hold two cities, since
    // both are read without a further check.
    const json& cities = quest["nearest_cities"];
    if (!cities.empty())
        line += "(" + Str(cities[0]["sector"]) + " of " + Str(cities[0]["city"]) + ", " +
                Str(cities[1]["sector"]) + " of " + Str(cities[1]["city"]) + ") ";
    // Only the due date is followed by a space; "[from ...]" ends the line at the bracket. The
    // lines are compared whole, so this difference has to stay.
    line += quest["due"].is_null() ? "[from " + DateText(quest["start"]) + "]"
                                   : "by " + DateText(quest["due"]) + " ";
    // A return quest ends at its own place and has a single line; the other kinds get a second one
    // with the giver and his home. The closing line holds one space and is not empty.
    std::vector<std::string> lines{line};
    if (kind != "return")
        lines.push_back((kind == "get" ? "     Deliver to " : "     Report to ") +
                        Str(quest["giver"]) + " at " + Str(quest["home"]));
    lines.push_back(" ");
    return lines;
}

// Counts days from 1970-01-01, so dates of the 1400s are negative; only differences are used. From
// 1402/1/9 to 1402/3/15 it is 22 + 28 + 15 = 65 days.
std::int64_t Days(const json& date) {
    using namespace std::chrono;
    return sys_days(year(date["year"].get<int>()) / month(date["month"].get<unsigned>()) /
                    day(date["day"].get<unsigned>()))
        .time_since_epoch()
        .count();
}

std::string LocalStamp(const std::filesystem::path& file) {
    const std::time_t written = std::chrono::system_clock::to_time_t(
        std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file)));
    // localtime returns a pointer to storage that a later call may overwrite, so the result is
    // copied at once.
    const std::tm local = *std::localtime(&written);
    // tm counts years from 1900 and months from 0. The integer division rounds the seconds down to
    // an even number, 41 / 2 * 2 = 40, because the tool reports times in the two-second steps of a
    // DOS stamp.
    return Format("%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec / 2 * 2);
}

// GoogleTest builds a new fixture for each test, so the save games that one test deletes or
// overwrites are back for the next.
class CliJsonTest : public testing::Test {
protected:
    CliJsonTest() { gamewriter::WriteDemoGame(game.Root()); }

    // Checks the status and the empty error output before parsing. They are EXPECTs because an
    // ASSERT can't be used in a function that returns a value; after a failed run the parser then
    // throws on the empty output and ends the test.
    json RunJson(const std::vector<std::string>& args) {
        const CliRun run = RunCli(args, game.Root());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return json::parse(run.out);  // throws on anything but one whole JSON document
    }

    gamewriter::GameDirectory game;
    TemporaryHome home;  // no remembered game directory stands in for a missing one
};

TEST_F(CliJsonTest, SaveGamesAgreeWithTheSummaryLines) {
    const json saves = RunJson({"--json", "--list"});
    const std::vector<std::string> lines = Lines(RunCli({"--list"}, game.Root()).out);
    // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(saves.size(), lines.size());
    ASSERT_EQ(saves.size(), 5u);
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const json& save = saves[i];
        EXPECT_EQ(lines[i],
                  " " + SaveText(save) + "  hour " + std::to_string(save["hour"].get<int>()));
        EXPECT_EQ(Str(save["file"]), "DKSAVE" + Str(save["suffix"]) + ".SAV");
        EXPECT_EQ(Str(save["last_write"]), LocalStamp(game.Saves() / Str(save["file"])));
    }
}

// A save game cut short says so, with its length and the least length due; the fields it does
// not hold are null, not zeros.
TEST_F(CliJsonTest, SaveGamesCutShortSaySo) {
    // The demo's own save games go first, so that the list holds just the three written below.
    // Their stamps of 2001, 2000 and 1999 fix their places as 0, 1 and 2, newest first.
    for (const auto& entry : std::filesystem::directory_iterator(game.Saves()))
        std::filesystem::remove(entry.path());
    game.WriteSaveBytes("DKSAVE1.SAV", std::vector<std::uint8_t>(50, 'x'));
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE1.SAV", {2001, 1, 1, 0, 0, 0});
    const std::vector<std::uint8_t> whole = gamewriter::SaveGameBytes(gamewriter::AnnaSave());
    game.WriteSaveBytes("DKSAVE2.SAV", std::span(whole).first(whole.size() - 1));
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE2.SAV", {2000, 1, 1, 0, 0, 0});
    game.WriteSaveBytes("DKSAVE3.SAV", whole);
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {1999, 1, 1, 0, 0, 0});

    const json saves = RunJson({"--json", "--list"});
    ASSERT_EQ(saves.size(), 3u);
    // Fifty bytes don't reach far enough to tell the full length, so "needed" is only a lower
    // bound and "exact" is false. The second file lacks just its last byte: its full length is
    // known and "exact" is true.
    EXPECT_EQ(saves[0]["ends_early"], json({{"size", 50}, {"needed", 397}, {"exact", false}}));
    for (const char* field : {"save_name", "location", "date", "hour"})
        EXPECT_TRUE(saves[0][field].is_null()) << field;
    EXPECT_EQ(saves[0]["file"], "DKSAVE1.SAV");
    EXPECT_EQ(saves[1]["ends_early"],
              json({{"size", whole.size() - 1}, {"needed", whole.size()}, {"exact", true}}));
    EXPECT_EQ(saves[1]["save_name"], "Anna");
    // A whole save game carries the field too, as null, so a reader can test it without asking
    // whether it is there.
    EXPECT_TRUE(saves[2]["ends_early"].is_null());
    EXPECT_EQ(saves[2]["hour"], 14);
}

TEST_F(CliJsonTest, QuestsAgreeWithTheQuestLinesOfEverySaveGame) {
    std::set<std::string> kinds;
    // The range-for keeps the temporary document alive for the whole loop. Indexing into it in
    // this same expression, as in RunJson(...)["quests"], would before C++23 leave a reference
    // into a destroyed document.
    for (const json& listed : RunJson({"--json", "--list"})) {
        const std::string suffix = Str(listed["suffix"]);
        const json save = RunJson({"--json", suffix});
        // The expected text is built from the JSON alone: title, empty line, then the lines of
        // each quest in document order. Comparing it with the plain output catches a field that is
        // wrong in either.
        std::vector<std::string> expected{"Quests for " + SaveText(save) + " hour " +
                                              std::to_string(save["hour"].get<int>()),
                                          ""};
        for (const json& quest : save["quests"]) {
            for (const std::string& line : QuestLines(quest))
                expected.push_back(line);
            EXPECT_EQ(quest["days_left"].is_null(), quest["due"].is_null());
            if (!quest["due"].is_null()) {
                // The demo's years are of the 1400s, where the calendars agree on leap years.
                EXPECT_EQ(quest["days_left"].get<std::int64_t>(),
                          Days(quest["due"]) - Days(save["date"]))
                    << suffix << " quest " << quest["number"];
            }
            // Collected over the whole demo so that the check after the loop proves each branch of
            // QuestLines was used; a demo without one of the kinds would otherwise pass unnoticed.
            kinds.insert(Str(quest["kind"]));
        }
        EXPECT_EQ(Lines(RunCli({suffix}, game.Root()).out), expected) << suffix;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"get", "raubritter", "return"}));

    // Without a suffix the tool takes the newest save game, so this holds as long as the demo
    // gives that suffix the latest write time.
    EXPECT_EQ(RunJson({"--json"}), RunJson({"--json", gamewriter::kLargestDemoSuffix}));
}

// Takes the marker centre as given numbers instead of working it out, so the expected values don't
// repeat the formula under test.
json Spot(int x, int y, int centreX, int centreY) {
    return {{"cell", {{"x", x}, {"y", y}}}, {"centre", {{"x", centreX}, {"y", centreY}}}};
}

// Where each quest's place, its cities and the party stand on the game's map, for tools that
// draw their own: the cell and the marker centre, 16x + 8 (and 8 more on an odd row), 4y + 8.
TEST_F(CliJsonTest, QuestsCitiesAndThePartyHaveTheirPlacesOnTheMap) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.locations[gamewriter::kEckburg].y = 151;
    save.locations[gamewriter::kAugsburg].y = 931;  // as one cave of the game lies
    save.partyLocation = gamewriter::kUlm;
    save.partyX = 100;
    save.partyY = 200;
    // A copy, not a reference: push_back may move the events and would leave a reference dangling.
    gamewriter::Event nowhere = save.events[1];
    nowhere.place = 400;  // a slot the save game does not fill
    save.events.push_back(nowhere);
    game.WriteSave("DKSAVE7.SAV", save);
    const json document = RunJson({"--json", "7"});
    const json ulm = Spot(100, 200, 1608, 808);
    // Row 931 is reported as 930, and the centre follows from that even row: 16 * 60 + 8 = 968 and
    // 4 * 930 + 8 = 3728.
    const json augsburg = Spot(60, 930, 968, 3728);
    EXPECT_EQ(document["party"], json({{"place", "Ulm"}, {"map", ulm}}));
    const json& quests = document["quests"];
    ASSERT_EQ(quests.size(), 4u);
    EXPECT_EQ(quests[0]["place_map"], ulm);
    EXPECT_TRUE(quests[0]["home_map"].is_null()) << "a Return quest ends where it is";
    const json& get = quests[1];
    // Row 151 is odd and moves the centre 8 to the right: 16 * 100 + 8 + 8 = 1616, and 4 * 151 + 8
    // = 612.
    EXPECT_EQ(get["place_map"], Spot(100, 151, 1616, 612));
    EXPECT_EQ(get["home_map"], ulm);
    ASSERT_EQ(get["nearest_cities"].size(), 2u);
    EXPECT_EQ(get["nearest_cities"][0]["map"], ulm);
    EXPECT_EQ(get["nearest_cities"][1]["map"], augsburg);
    EXPECT_TRUE(quests[3]["place_map"].is_null());

    // In the wilderness the party has no place, only its position; off the grid not even that.
    for (const auto& [x, y, map] :
         {std::tuple(10, 11, Spot(10, 11, 176, 52)), std::tuple(5, 931, Spot(5, 930, 88, 3728)),
          std::tuple(-1, 5, json()), std::tuple(327, 5, json()), std::tuple(5, 932, json())}) {
        // 0xFFFF makes the party's place null, leaving only the position. The cases walk the
        // edges: row 931 still counts as 930, while row 932 and columns -1 and 327 give a null
        // map.
        save.partyLocation = 0xFFFF;
        save.partyX = static_cast<std::int16_t>(x);
        save.partyY = static_cast<std::int16_t>(y);
        game.WriteSave("DKSAVE7.SAV", save);
        EXPECT_EQ(RunJson({"--json", "7"})["party"], json({{"place", nullptr}, {"map", map}}));
    }
}

TEST_F(CliJsonTest, TextsAreUtf8) {
    gamewriter::SaveGame save;
    // In the game's texts { stands for ö and | for ü. Byte 0x80 becomes the euro sign as in code
    // page 1252; 0x81, which has no character there, comes out as U+0081. The tab and the quote in
    // the location must survive JSON escaping.
    save.saveName = "J{rg \x80\x81";
    save.locationText = "L|beck\t\"";
    game.WriteSave("DKSAVE7.SAV", save);
    const json document = RunJson({"--json", "7"});
    EXPECT_EQ(Str(document["save_name"]), "J\u00F6rg \u20AC\u0081");
    EXPECT_EQ(Str(document["location"]), "L\u00FCbeck\t\"");
    EXPECT_TRUE(document["quests"].empty());
}

TEST_F(CliJsonTest, FailuresPrintNoDocument) {
    const CliRun missing = RunCli({"--json", "9"}, game.Root());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "zarvik-cli: Couldn't open \".\\SAVES\\DKSAVE9.SAV\".\n");

    // With the directory gone the tool might turn to a remembered game directory; the temporary
    // home holds none, so the run has to fail.
    std::filesystem::remove_all(game.Saves());
    const CliRun none = RunCli({"--json", "--list"}, game.Root());
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
}

}  // namespace
