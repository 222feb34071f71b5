// The news: the status bar says where the party is ("Party: in Ulm", "Party: near Ulm") and
// what changed since the previous save game ("Since DKSAVE2.SAV: 1 new, 1 gone"), or why nothing
// was compared; the new quests have a bar in the margin; View -> Changes lists the gone quests;
// a quest's tooltip tells how far its place is; following the game brings each new save's news.
#include "program_fixture.h"
#include "quest_view_fixture.h"

#include "platform/owl/messages.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/testing/run_messages.h"
#include "res/resource_ids.h"
#include "tests/support/changed_saves.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <string>
#include <vector>

namespace {

using gamewriter::Event;
using gamewriter::ReturnQuest;

class NewsTest : public QuestViewTest {
protected:
    void WriteTwo() { gamewriter::WriteChangedSaves(game, "7"); }

    // The new marks painted: the shapes at the margin's left edge, left of every deadline mark.
    std::vector<DrawnShape> NewMarks() {
        std::vector<DrawnShape> bars;
        for (const DrawnShape& shape : PaintShapes())
            if (std::ranges::all_of(shape.points, [](const TPoint& p) { return p.x <= 2; }))
                bars.push_back(shape);
        return bars;
    }

    // The lines Changes lists, the dialog closed again.
    std::vector<std::string> ChangesListed() {
        std::vector<std::string> lines;
        DialogResponder responder([&](TDialog& d) {
            lines = ListLines(d, IDC_CHANGES_LIST);
            ClickButton(d, owl::IdOk);
        });
        view->SendMessage(owl::WmCommand, CM_CHANGES, 0);
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        if (!responder.Dialogs().empty()) {
            EXPECT_EQ(responder.Dialogs()[0].Caption, "Changes");
            EXPECT_EQ(responder.Dialogs()[0].Result, owl::IdOk);
        }
        return lines;
    }

    // A point on the first line of the quest, in the view's client area.
    TPoint OnQuest(int number) const {
        const LineRange lines = view->GetDocument().QuestText(number);
        const int top = 20 + 2 * view->GetLineHeight() +
                        static_cast<int>(lines.first - 1) * view->GetLineStep();
        return {100, top - view->Scroller->YPos() + view->GetLineHeight() / 2};
    }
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

// A bar as long as the quest's lines, far narrower than the deadline marks beside it, drawn in
// the text's colour: told apart by its shape alone. It goes where the order puts the quest.
TEST_F(NewsTest, ANewQuestHasABarInTheMarginBesideItsLines) {
    WriteTwo();
    Start();
    ASSERT_EQ(view->GetDocument().QuestCount(), 3);
    const int lineHeight = view->GetLineHeight();
    for (const unsigned order : {CM_ORDERGAME, CM_ORDERDUE}) {
        view->SendMessage(owl::WmCommand, order, 0);
        const LineRange fetch = view->GetDocument().QuestText(3);  // the new one
        const std::vector<DrawnShape> bars = NewMarks();
        ASSERT_EQ(bars.size(), 1u) << order;
        const auto [top, bottom] = std::ranges::minmax(
            bars[0].points | std::views::transform([](const TPoint& p) { return p.y; }));
        EXPECT_EQ(top, 20 + static_cast<int>(fetch.first + 1) * lineHeight) << order;
        EXPECT_EQ(bottom, 20 + static_cast<int>(fetch.end + 1) * lineHeight) << order;
        EXPECT_EQ(bars[0].fill, owl::GetSysColor(owl::ColorWindowText));
    }
    EXPECT_EQ(PaintShapes().size(), 3u) << "the two Return quests' deadline marks besides";
    view->LoadSaveGame("2");
    EXPECT_TRUE(NewMarks().empty()) << "the oldest save game has nothing new";
}

TEST_F(NewsTest, ChangesListsTheGoneQuestsWithTheirLastLines) {
    WriteTwo();
    Start();
    EXPECT_TRUE(frame->IsCommandEnabled(CM_CHANGES));
    EXPECT_EQ(ChangesListed(),
              (std::vector<std::string>{
                  "Since DKSAVE2.SAV: 1 new, 1 gone", "", "Gone, as numbered in DKSAVE2.SAV:",
                  "  2: Return Holy Relic to Fugger at Ulm by 1402/03/15 ", " "}));
    view->LoadSaveGame("2");
    EXPECT_EQ(ChangesListed(), std::vector<std::string>{"No older save game to compare with"});
}

TEST_F(NewsTest, ChangesNamesADamagedPreviousSaveGameWithTheReason) {
    WriteTwo();
    {
        std::ofstream cut(game.Saves() / "DKSAVE2.SAV", std::ios::binary | std::ios::trunc);
        cut << "DKSAVE";
    }
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE2.SAV", gamewriter::kEarlierSave);
    Start();
    const std::vector<std::string> lines = ChangesListed();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "DKSAVE2.SAV is damaged: compared with nothing");
    EXPECT_EQ(lines[1], view->GetDocument().GetChanges().reason);
    EXPECT_FALSE(lines[1].empty());
}

// Anna's party ten rows south of Eckburg, forty north of Ulm: a row is 4 pixels of the map, 4
// pixels a kilometre.
TEST_F(NewsTest, AQuestsTooltipTellsHowFarItsPlaceLiesFromTheParty) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.partyX = 100;
    save.partyY = 160;
    WriteSave("3", save);
    Start();
    EXPECT_EQ(WindowTooltipAt(*view, OnQuest(1)), "40 km S of the party");
    EXPECT_EQ(WindowTooltipAt(*view, OnQuest(2)), "10 km N of the party");
    EXPECT_EQ(WindowTooltipAt(*view, {100, 25}), "") << "the title line";

    // Each time from the title line, where no tip shows, so the one shown before goes.
    save.partyLocation = gamewriter::kUlm;
    save.partyX = 100;
    save.partyY = 200;
    WriteSave("3", save);
    view->CmReload();
    EXPECT_EQ(WindowTooltipAt(*view, {100, 25}), "");
    EXPECT_EQ(WindowTooltipAt(*view, OnQuest(1)), "Where the party is");
    save.partyX = -1;
    save.partyY = -1;
    WriteSave("3", save);
    view->CmReload();
    EXPECT_EQ(WindowTooltipAt(*view, {100, 25}), "");
    EXPECT_EQ(WindowTooltipAt(*view, OnQuest(1)),
              "Distance unknown: the party's position is unknown");
}

TEST_F(NewsTest, ANewQuestsTooltipSaysSince) {
    WriteTwo();
    Start();
    const std::string tip = WindowTooltipAt(*view, OnQuest(3));
    EXPECT_EQ(tip.substr(tip.find('\n') + 1), "New since DKSAVE2.SAV") << tip;
    EXPECT_EQ(WindowTooltipAt(*view, OnQuest(1)).find("New"), std::string::npos);
}

TEST_F(NewsTest, WithoutASaveGameTheNewsIsEmpty) {
    Start();  // no save game: the first Reload fails
    EXPECT_EQ(party.GetText(), "");
    EXPECT_EQ(changes.GetText(), "");
    EXPECT_FALSE(frame->IsCommandEnabled(CM_CHANGES));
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
    // The mark moves with it: onto the quest new since the save before.
    const QuestDocument& document = View().GetDocument();
    ASSERT_EQ(document.GetNewQuestTexts().size(), 1u);
    EXPECT_EQ(document.GetNewQuestTexts()[0].first, document.QuestText(4).first);
}

}  // namespace
