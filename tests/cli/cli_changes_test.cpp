// zarvik-cli --changes: the quests new since the previous save game and those gone from it, each
// with its lines, in text and JSON; nothing to compare with for the oldest; a damaged previous
// save game named and compared with nothing; and the demo's two saves a few days apart.
#include "tests/cli/run_cli.h"

#include "tests/support/changed_saves.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"
#include "tools/gamewriter/demo_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using gamewriter::Event;
using gamewriter::ReturnQuest;
using nlohmann::json;

// Each test gets its own game directory, which starts with the item list and no save game written
// by the fixture; the test adds those it needs.
class CliChangesTest : public testing::Test {
protected:
    CliChangesTest() { game.WriteItemList(gamewriter::ExampleItems()); }

    // Writes one save game with the given events and file time, for tests that need something
    // other than the usual pair.
    void Write(const std::string& suffix, std::vector<Event> events, gamewriter::LocalTime time) {
        gamewriter::WriteAnnaSave(game, suffix, std::move(events), time);
    }
    // The pair is DKSAVE2.SAV, the older, and DKSAVE7.SAV. Both carry the same date in the game,
    // so their titles differ only in the file name.
    void WriteTwo() { gamewriter::WriteChangedSaves(game, "7"); }

    CliRun Run(const std::vector<std::string>& args) { return RunCli(args, game.Root()); }

    // A wrong status is noted without ending the test; output that is no JSON makes parse throw,
    // which fails it.
    json RunJson(const std::vector<std::string>& args) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return json::parse(run.out);
    }

    gamewriter::GameDirectory game;
    TemporaryHome home;
};

TEST_F(CliChangesTest, NewQuestsThenGoneOnesEachWithItsLines) {
    WriteTwo();
    // The new quest has its number from the newer save game, the gone one from the older. The
    // lines of a single blank and the blank after 1402/03/15 belong to the output and are compared
    // too.
    const std::vector<std::string> lines = {
        "Quests for DKSAVE7.SAV: Anna Ulm 1401/4/2 hour 14",
        "",
        "Since DKSAVE2.SAV: 1 new, 1 gone",
        "",
        "New:",
        "  3: Get Holy Relic from Ulm [from 1400/01/09]",
        "     Deliver to Fugger at City0",
        " ",
        "Gone, as numbered in DKSAVE2.SAV:",
        "  2: Return Holy Relic to Fugger at Ulm by 1402/03/15 ",
        " ",
    };
    std::string text, raw;
    for (const std::string& line : lines) {
        text += line + "\n";
        raw += line + "\r\n";
    }
    // Without a suffix the newest save game is taken, so the three spellings must agree, wherever
    // the option stands.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--changes"}, {"--changes", "7"}, {"7", "--changes"}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, text) << testing::PrintToString(args);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(Run({"--changes", "--raw"}).out, raw);
}

TEST_F(CliChangesTest, JsonCarriesAChangesObjectOfTheQuestsObjects) {
    WriteTwo();
    const json document = RunJson({"--changes", "--json"});
    // Apart from "changes", the document must equal the plain one without its "quests": the one
    // object takes the place of the other.
    json head = RunJson({"--json", "7"});
    head.erase("quests");
    json ownFields = document;
    ownFields.erase("changes");
    EXPECT_EQ(ownFields, head);

    const json& changes = document["changes"];
    EXPECT_EQ(changes["since"], "DKSAVE2.SAV");
    EXPECT_EQ(changes["outcome"], "compared");
    EXPECT_EQ(changes["summary"], "Since DKSAVE2.SAV: 1 new, 1 gone");
    EXPECT_TRUE(changes["reason"].is_null());
    ASSERT_EQ(changes["new"].size(), 1u);
    // Arrays count from 0, so index 2 is the quest numbered 3 in the text, and index 1 below is
    // the older save game's number 2. The size is asserted first because indexing past the end of
    // a const json array is undefined.
    EXPECT_EQ(changes["new"][0], RunJson({"--json", "7"})["quests"][2]);
    ASSERT_EQ(changes["gone"].size(), 1u);
    EXPECT_EQ(changes["gone"][0], RunJson({"--json", "2"})["quests"][1]);
}

TEST_F(CliChangesTest, TheOldestHasNothingToCompareWith) {
    WriteTwo();
    const CliRun run = Run({"--changes", "2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Quests for DKSAVE2.SAV: Anna Ulm 1401/4/2 hour 14\n\n"
                       "No older save game to compare with\n");
    // Held as a value, not a reference: the document RunJson returns is gone at the end of the
    // statement.
    const json changes = RunJson({"--changes", "2", "--json"})["changes"];
    EXPECT_TRUE(changes["since"].is_null());
    EXPECT_EQ(changes["outcome"], "no_older_save");
    EXPECT_TRUE(changes["new"].empty());
    EXPECT_TRUE(changes["gone"].empty());
}

TEST_F(CliChangesTest, ADamagedPreviousSaveIsNamedAndComparedWithNothing) {
    Write("7", {ReturnQuest(1, 1)}, {1996, 5, 2, 12, 0, 0});
    const auto whole = gamewriter::SaveGameBytes(gamewriter::AnnaSave());
    // Cut to 200 bytes, short of the 397 the message asks for. Its file time is set a day before
    // that of DKSAVE7.SAV.
    game.WriteSaveBytes("DKSAVE2.SAV", std::span(whole).first(200));
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE2.SAV", {1996, 5, 1, 12, 0, 0});

    const std::string reason =
        "The savegame \".\\SAVES\\DKSAVE2.SAV\" ends early: it has 200 of at least 397 bytes.";
    const CliRun run = Run({"--changes"});
    // The save game asked for is whole, so the damage to the older one is reported in the output
    // and not as a failure.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Quests for DKSAVE7.SAV: Anna Ulm 1401/4/2 hour 14\n\n"
                       "DKSAVE2.SAV is damaged: compared with nothing\n" +
                           reason + "\n");
    const json changes = RunJson({"--changes", "--json"})["changes"];
    EXPECT_EQ(changes["since"], "DKSAVE2.SAV");
    EXPECT_EQ(changes["outcome"], "damaged");
    EXPECT_EQ(changes["reason"], reason);
    // Quests of a save game that cannot be read must not be listed as gone.
    EXPECT_TRUE(changes["gone"].empty());
}

TEST_F(CliChangesTest, ANewerSaveGameThatCannotBeReadIsAFailure) {
    WriteTwo();
    // No DKSAVE9.SAV was written. The message goes to standard error alone, and standard output
    // stays empty.
    const CliRun run = Run({"--changes", "9"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zarvik-cli: Couldn't open \".\\SAVES\\DKSAVE9.SAV\".\n");
}

// The demo's newest save game and the one a few game days before it: a quest added, one
// finished and one expired between them, the quests after those numbered anew.
TEST_F(CliChangesTest, TheDemosTwoSavesAFewDaysApart) {
    gamewriter::WriteDemoGame(game.Root());
    const json changes = RunJson({"--changes", "--json"})["changes"];
    EXPECT_EQ(changes["summary"], "Since DKSAVE2.SAV: 1 new, 2 gone");
    // Names the save game that --changes took by itself above, so that its dates and quests can be
    // set against the summary.
    const json newer = RunJson({"--json", gamewriter::kLargestDemoSuffix});
    const json older = RunJson({"--json", "2"});
    // Comparing days alone works only while both saves lie in the same month.
    EXPECT_EQ(older["date"]["day"].get<int>() + 5, newer["date"]["day"].get<int>());
    ASSERT_EQ(changes["new"].size(), 1u);
    // Begun in the days between.
    const json& begun = changes["new"][0]["start"];
    EXPECT_EQ(begun["month"], newer["date"]["month"]);
    EXPECT_LT(older["date"]["day"].get<int>(), begun["day"].get<int>());
    EXPECT_LT(begun["day"].get<int>(), newer["date"]["day"].get<int>());
    ASSERT_EQ(changes["gone"].size(), 2u);
    // One was due well after the newer save game, one in the days between.
    EXPECT_GT(changes["gone"][0]["days_left"].get<int>(), 5);
    // The days left count from the older save game: 2 is fewer than the 5 days between the saves,
    // so this quest ran out on the way.
    EXPECT_EQ(changes["gone"][1]["days_left"].get<int>(), 2);
    // One quest came and two went, so the newer save game has one fewer; adding before subtracting
    // keeps the unsigned size from passing below zero.
    EXPECT_EQ(older["quests"].size() + 1 - 2, newer["quests"].size());
    // The quests kept are numbered two lower in the newer save game.
    EXPECT_EQ(newer["quests"][0]["item"], older["quests"][2]["item"]);
    EXPECT_EQ(newer["quests"][0]["number"], 1);
}

}  // namespace
