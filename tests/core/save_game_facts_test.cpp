// What the title and summary lines of save games are made of, read apart from the lines.
#include "core/header_text.h"
#include "tests/core/reader_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// The month is compared as stored, counted from 0, so a caller passes 3 for April.
void ExpectDate(const GameDate& date, int year, int month, int day) {
    EXPECT_EQ(date.year, year);
    EXPECT_EQ(date.month, month);
    EXPECT_EQ(date.day, day);
}

TEST_F(ReaderTest, OpenedSaveGameApart) {
    game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    // Opening must succeed first, because OpenedSaveGame() hands back whatever this call read.
    ASSERT_TRUE(OpenSaveGame(SaveGamePath("3"), "3"));
    const SaveGameFacts& save = OpenedSaveGame().facts;
    EXPECT_EQ(save.suffix, "3");
    EXPECT_EQ(save.saveName, "Anna");
    EXPECT_EQ(save.location, "Ulm");
    ExpectDate(save.date, 1401, 3, 2);  // the month counted from 0
    EXPECT_EQ(save.hour, 14);
}

TEST_F(ReaderTest, TheTitleLineIsTheSaveGamesTitleAfterQuestsFor) {
    // In the file's own coding "{" stands for ö and "|" for ü, which come out as the bytes F6 and
    // FC. The tab put into the name below must pass through unchanged.
    gamewriter::SaveGame save = gamewriter::SaveWithHeader("J{rg", "L|beck", 1402, 11, 30, 7);
    save.saveName = "J{\trg";
    game.WriteSave("DKSAVE12.SAV", save);
    ASSERT_TRUE(OpenSaveGame(SaveGamePath("12"), "12"));
    const SaveGameFacts& facts = OpenedSaveGame().facts;
    // The literal is split after \xFC because "be" are hex digits too and would be taken into the
    // escape. Month 11 prints as 12.
    EXPECT_EQ(SaveGameTitle(facts), "DKSAVE12.SAV: J\xF6\trg L\xFC"
                                    "beck 1402/12/30 hour 7");
    EXPECT_EQ(TitleLine(facts), "Quests for " + SaveGameTitle(facts));
    EXPECT_EQ(TitleLine(), TitleLine(facts));
}

TEST_F(ReaderTest, SaveGamesApartAgreeWithTheirSummaryLines) {
    game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    game.WriteSave("DKSAVE12.SAV", gamewriter::SaveWithHeader("J{rg", "L|beck", 1402, 11, 30, 7));
    QuestList lines;
    ASSERT_TRUE(ListSaveGames(lines));
    std::vector<ListedSaveGame> saves;
    ASSERT_TRUE(ListSaveGameFacts(saves));
    ASSERT_EQ(saves.size(), 2u);
    ASSERT_EQ(lines.size(), 2u);
    // Facts and lines are paired by index, so both listings must give the saves in the same order,
    // whichever order that is.
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const SaveGameFacts& save = saves[i].save;
        EXPECT_EQ(saves[i].fileName, "DKSAVE" + save.suffix + ".SAV");
        EXPECT_EQ(lines[i],
                  " DKSAVE" + save.suffix + ".SAV: " + save.saveName + " " + save.location + " " +
                      std::to_string(save.date.year) + "/" + std::to_string(save.date.month + 1) +
                      "/" + std::to_string(save.date.day) + "  hour " + std::to_string(save.hour));
    }
    // The order of the two saves is not fixed here, so the one wanted is found by its suffix.
    const SaveGameFacts& lubeck = saves[0].save.suffix == "12" ? saves[0].save : saves[1].save;
    EXPECT_EQ(lubeck.saveName, "J\xF6rg");
    EXPECT_EQ(lubeck.location, "L\xFC"
                               "beck");
    ExpectDate(lubeck.date, 1402, 11, 30);

    // With the folder gone the listing must fail. The vector is emptied beforehand, so the last
    // check shows that a failed listing adds nothing.
    std::filesystem::remove_all(game.Saves());
    saves.clear();
    EXPECT_FALSE(ListSaveGameFacts(saves));
    EXPECT_TRUE(saves.empty());
}

}  // namespace
