// The status bar's news: where the party is ("Party: in Ulm", "Party: near Ulm") and what
// changed since the previous save game ("Since DKSAVE2.SAV: 1 new, 1 gone"), or why nothing was
// compared; following the game brings the news of each new save.
#include "program_fixture.h"
#include "quest_view_fixture.h"

#include "platform/owl/testing/run_messages.h"
#include "tests/support/changed_saves.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using gamewriter::Event;
using gamewriter::ReturnQuest;

class NewsTest : public QuestViewTest {
protected:
    void WriteTwo() { gamewriter::WriteChangedSaves(game, "7"); }
};

TEST_F(NewsTest, TheStatusBarSaysWhereThePartyIs) {
    struct Case {
        std::uint16_t location;
        std::int16_t x, y;
        const char* text;
    };
    const Case cases[] = {
        {gamewriter::kUlm, 100, 200, "Party: in Ulm"},
        {0xFFFF, 101, 190, "Party: near Ulm"},  // in the wilderness
        {0xFFFF, 62, 112, "Party: near Augsburg"},
        {0xFFFF, -1, -1, "Party: position unknown"},
        {0xFFFF, 327, 10, "Party: position unknown"},  // east of the grid
    };
    for (const Case& c : cases) {
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.locations[gamewriter::kUlm].name = "Ulm";
        save.partyLocation = c.location;
        save.partyX = c.x;
        save.partyY = c.y;
        WriteSave("3", save);
        if (!view)
            Start();
        else
            view->CmReload();
        EXPECT_EQ(party.GetText(), c.text) << c.x << ", " << c.y;
    }
}

TEST_F(NewsTest, ThePlacesNameIsShownInUtf8) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.locations[gamewriter::kUlm].name = "K\xF6ln";
    save.partyLocation = gamewriter::kUlm;
    WriteSave("3", save);
    Start();
    EXPECT_EQ(party.GetText(), "Party: in K\xC3\xB6ln");
}

TEST_F(NewsTest, TheStatusBarCountsTheNewAndTheGoneQuests) {
    WriteTwo();
    Start();
    EXPECT_EQ(changes.GetText(), "Since DKSAVE2.SAV: 1 new, 1 gone");
    view->LoadSaveGame("2");
    EXPECT_EQ(changes.GetText(), "No older save game to compare with");
}

// A damaged previous save game, or one of another party with no quest in common, is named and
// compared with nothing; the quest list shows as ever.
TEST_F(NewsTest, APreviousSaveGameThatCannotBeComparedIsNamed) {
    WriteTwo();
    {
        std::ofstream cut(game.Saves() / "DKSAVE2.SAV", std::ios::binary | std::ios::trunc);
        cut << "DKSAVE";
    }
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE2.SAV", gamewriter::kEarlierSave);
    Start();
    EXPECT_EQ(changes.GetText(), "DKSAVE2.SAV is damaged: compared with nothing");
    EXPECT_TRUE(view->GetDocument().GetNewQuestTexts().empty());
    EXPECT_EQ(view->GetDocument().QuestCount(), 3);

    gamewriter::SaveGame other = gamewriter::AnnaSave();
    other.saveName = "Bertha";
    other.events = {ReturnQuest(5, 3)};
    gamewriter::SetLastWriteTime(game.WriteSave("DKSAVE2.SAV", other), gamewriter::kEarlierSave);
    view->CmReload();
    EXPECT_EQ(changes.GetText(), "DKSAVE2.SAV is of another campaign: compared with nothing");
    EXPECT_TRUE(view->GetDocument().GetNewQuestTexts().empty());
}

TEST_F(NewsTest, WithoutASaveGameTheNewsIsEmpty) {
    Start();  // no save game: the first Reload fails
    EXPECT_EQ(party.GetText(), "");
    EXPECT_EQ(changes.GetText(), "");
}

// The program's own status bar, following the game: a new save brings its own news.
TEST_F(ProgramTest, FollowingTheGameTheNewsIsOfEachNewSave) {
    gamewriter::SaveGame inUlm = gamewriter::AnnaSave();
    inUlm.partyLocation = gamewriter::kUlm;
    gamewriter::SetLastWriteTime(game.WriteSave("DKSAVE3.SAV", inUlm), {2020, 1, 2, 3, 4, 6});
    StartProgram();
    const auto text = [this](std::size_t gadget) {
        return dynamic_cast<TTextGadget&>(*StatusBar().Gadgets().at(gadget)).GetText();
    };
    EXPECT_EQ(text(3), "Party: in Ulm");
    EXPECT_EQ(text(4), "No older save game to compare with");
    gamewriter::SaveGame later = inUlm;
    later.events.push_back(ReturnQuest(2, 4));
    game.WriteSave("DKSAVE4.SAV", later);
    EXPECT_TRUE(
        RunMessagesUntil([&] { return text(4) == "Since DKSAVE3.SAV: 1 new, 0 gone"; }, 5000))
        << text(4);
}

}  // namespace
