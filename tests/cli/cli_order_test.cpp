// zarvik-cli --order: the quest list by due date or nearest first, each quest with its own
// number, in text and JSON; the game's order byte for byte as without it; no nearest first where
// the party's position is unknown.
#include "tests/cli/run_cli.h"

#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The worked example's quests: 1 returns the cup to Ulm by 1402/03/15, 2 fetches it from
// Eckburg with no due date, 3 goes to Eckburg by 1402/01/09.
const std::vector<std::string> kQuests[] = {
    {"  1: Return Silver Cup to Fugger at Ulm by 1402/03/15 ", " "},
    {"  2: Get Silver Cup from Eckburg (N of Ulm, SE of Augsburg) [from 1401/11/02]",
     "     Deliver to Medici at Ulm", " "},
    {"  3: Raubritter Quest - go to - Eckburg (N of Ulm, SE of Augsburg) by 1402/01/09 ",
     "     Report to Mayor at Ulm", " "},
};

std::string Listed(const std::vector<int>& numbers, const std::string& end) {
    std::string text = gamewriter::AnnaQuestList().front() + end + end;
    for (const int number : numbers)
        for (const std::string& line : kQuests[number - 1])
            text += line + end;
    return text;
}

class CliOrderTest : public testing::Test {
protected:
    CliOrderTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        Write(100, 160);  // ten rows south of Eckburg, forty north of Ulm
    }

    void Write(std::int16_t partyX, std::int16_t partyY) {
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.partyX = partyX;
        save.partyY = partyY;
        game.WriteSave("DKSAVE3.SAV", save);
    }

    CliRun Run(const std::vector<std::string>& args) { return RunCli(args, game.Root()); }

    gamewriter::GameDirectory game;
    TemporaryHome home;
};

TEST_F(CliOrderTest, DueDateAndNearestFirstKeepEachQuestsNumber) {
    for (const auto& [args, numbers] :
         std::vector<std::pair<std::vector<std::string>, std::vector<int>>>{
             {{"--order", "due"}, {3, 1, 2}},
             {{"3", "--order=due"}, {3, 1, 2}},
             {{"--order", "near"}, {2, 3, 1}},
         }) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Listed(numbers, "\n")) << testing::PrintToString(args);
        std::vector<std::string> raw = args;
        raw.push_back("--raw");
        EXPECT_EQ(Run(raw).out, Listed(numbers, "\r\n"));
    }
    // Seen from the far south, Ulm is the nearest.
    Write(100, 900);
    EXPECT_EQ(Run({"--order", "near"}).out, Listed({1, 2, 3}, "\n"));
}

TEST_F(CliOrderTest, TheGamesOrderIsTheListAsWithoutIt) {
    for (const char* format : {"--raw", "--json", "--directory=."}) {
        const CliRun plain = Run({format});
        EXPECT_EQ(Run({format, "--order", "game"}).out, plain.out) << format;
        EXPECT_EQ(Run({"--order=game", format, "3"}).out, plain.out) << format;
    }
}

TEST_F(CliOrderTest, JsonInTheOrderEachQuestWithItsNumber) {
    const CliRun run = Run({"--json", "--order", "due"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json ordered = nlohmann::json::parse(run.out);
    const nlohmann::json plain = nlohmann::json::parse(Run({"--json"}).out);
    ASSERT_EQ(ordered["quests"].size(), 3u);
    EXPECT_EQ(ordered["quests"][0], plain["quests"][2]);
    EXPECT_EQ(ordered["quests"][1], plain["quests"][0]);
    EXPECT_EQ(ordered["quests"][2], plain["quests"][1]);
    nlohmann::json withoutQuests = ordered, plainWithoutQuests = plain;
    withoutQuests.erase("quests");
    plainWithoutQuests.erase("quests");
    EXPECT_EQ(withoutQuests, plainWithoutQuests);
}

TEST_F(CliOrderTest, NoNearestFirstWhereThePartysPositionIsUnknown) {
    for (const auto& [x, y] : {std::pair<std::int16_t, std::int16_t>{-1, 160}, {100, 932}}) {
        Write(x, y);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--order", "near"}, {"--json", "--order=near"}}) {
            const CliRun run = Run(args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "zarvik-cli: The party's position in DKSAVE3.SAV is unknown, so "
                               "no quest is the nearest.\n");
        }
        EXPECT_EQ(Run({"--order", "due"}).out, Listed({3, 1, 2}, "\n"));
    }
}

}  // namespace
