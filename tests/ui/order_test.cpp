// View -> Order: the quest list as in the game, by due date or nearest first, each quest with its
// own number; Save As and Copy write the order shown; the choice is kept for the next run;
// nearest first is disabled while the party's position is unknown.
#include "export_fixture.h"
#include "program_fixture.h"

#include "core/export_text.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/clipboard_text.h"
#include "platform/owl/testing/frame_actions.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/virtual_keys.h"
#include "res/resource_ids.h"
#include "ui/order_setting.h"

#include <string>
#include <vector>

using core::QuestOrder;

namespace {

// Anna's quests: 1 returns the cup to Ulm by 1402/03/15, 2 fetches it from Eckburg with no due
// date, 3 goes to Eckburg by 1402/01/09. The party stands ten rows south of Eckburg, forty north
// of Ulm.
gamewriter::SaveGame AnnaNearEckburg() {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.partyX = 100;
    save.partyY = 160;
    return save;
}

gamewriter::SaveGame AnnaWhereaboutsUnknown() {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.partyX = -1;  // 0xFFFF
    save.partyY = -1;
    return save;
}

// The example's lines with its quests in this order.
std::vector<std::string> AnnaInOrder(const std::vector<int>& numbers) {
    const std::vector<std::string> lines = gamewriter::AnnaQuestList();
    const std::vector<std::vector<std::string>> quests = {
        {lines.begin() + 1, lines.begin() + 3},
        {lines.begin() + 3, lines.begin() + 6},
        {lines.begin() + 6, lines.end()},
    };
    std::vector<std::string> ordered = {lines.front()};
    for (const int number : numbers)
        ordered.insert(ordered.end(), quests[number - 1].begin(), quests[number - 1].end());
    return ordered;
}

class OrderTest : public ExportTest {
protected:
    void Choose(unsigned command) { view->SendMessage(owl::WmCommand, command, 0); }
    std::vector<std::string> Lines() const { return view->GetDocument().GetLines(); }
    std::vector<unsigned> Checked() const {
        std::vector<unsigned> checked;
        for (const unsigned id : {CM_ORDERGAME, CM_ORDERDUE, CM_ORDERNEAR})
            if (frame->IsCommandChecked(id))
                checked.push_back(id);
        return checked;
    }
};

TEST_F(OrderTest, EachOrderShowsTheQuestsWithTheirOwnNumbersAndTheGameOrderComesBack) {
    WriteSave("3", AnnaNearEckburg());
    Start();
    const std::vector<std::string> asInTheGame = Lines();
    ASSERT_EQ(asInTheGame, gamewriter::AnnaQuestList());
    EXPECT_EQ(Checked(), std::vector<unsigned>{CM_ORDERGAME});
    for (const auto& [command, numbers] : std::vector<std::pair<unsigned, std::vector<int>>>{
             {CM_ORDERDUE, {3, 1, 2}},
             {CM_ORDERNEAR, {2, 3, 1}},  // Eckburg's two in the game's order
             {CM_ORDERGAME, {1, 2, 3}},
         }) {
        Choose(command);
        EXPECT_EQ(Lines(), AnnaInOrder(numbers)) << command;
        EXPECT_EQ(Checked(), std::vector<unsigned>{command});
    }
    EXPECT_EQ(Lines(), asInTheGame) << "byte for byte";
}

TEST_F(OrderTest, SaveAsAndCopyWriteTheOrderShown) {
    WriteSave("3", AnnaNearEckburg());
    Start();
    Choose(CM_ORDERDUE);
    std::string expected = AnnaInOrder({3, 1, 2}).front() + "\r\n\r\n";
    for (std::size_t i = 1; i < AnnaInOrder({3, 1, 2}).size(); ++i)
        expected += AnnaInOrder({3, 1, 2})[i] + "\r\n";
    SaveAs(Typing((out / "due.txt").string()));
    EXPECT_EQ(Bytes(out / "due.txt"), expected);
    view->SendMessage(owl::WmCommand, CM_COPY, 0);
    EXPECT_EQ(ClipboardText(), core::ExportTextUtf8(AnnaInOrder({3, 1, 2})));
}

// The marks stand beside the lines they belong to, wherever those lines have gone, and a click
// and the arrow keys go by the quests as shown.
TEST_F(OrderTest, MarksClicksAndArrowKeysFollowTheOrder) {
    WriteSave("3", AnnaNearEckburg());
    Start();
    Choose(CM_ORDERDUE);
    const std::vector<DrawnShape> marks = PaintShapes();
    ASSERT_EQ(marks.size(), 2u) << "the Get quest has no due date";
    const int lineHeight = view->GetLineHeight();
    // Quest 3 on list line 1, quest 1 on line 4.
    for (const auto& [mark, line] : {std::pair{0, 1}, std::pair{1, 4}}) {
        const int lineTop = 20 + (line + 1) * lineHeight;
        for (const TPoint& corner : marks[static_cast<std::size_t>(mark)].points) {
            EXPECT_GE(corner.y, lineTop) << mark;
            EXPECT_LE(corner.y, lineTop + lineHeight) << mark;
        }
    }
    view->SelectQuest(1);
    PressKey(*view, owl::VkDown);
    EXPECT_EQ(view->GetSelectedQuest(), 2);
    PressKey(*view, owl::VkDown);
    EXPECT_EQ(view->GetSelectedQuest(), 2) << "the last one shown";
    PressKey(*view, owl::VkUp);
    PressKey(*view, owl::VkUp);
    EXPECT_EQ(view->GetSelectedQuest(), 3);
    Choose(CM_ORDERNEAR);
    EXPECT_EQ(view->GetSelectedQuest(), 3) << "an order keeps the selection";
    EXPECT_EQ(view->GetDocument().QuestAtLine(1), 2);
    EXPECT_EQ(view->GetDocument().QuestText(3).first, 4u);
}

TEST_F(OrderTest, TheChoiceIsKeptForTheNextRun) {
    WriteSave("3", AnnaNearEckburg());
    EXPECT_EQ(SavedOrder(), QuestOrder::AsInTheGame);
    SaveOrder(QuestOrder::NearestFirst);
    Start();
    EXPECT_EQ(Lines(), AnnaInOrder({2, 3, 1})) << "the first load in the order kept";
    Choose(CM_ORDERDUE);
    EXPECT_EQ(SavedOrder(), QuestOrder::DueDate);
}

// Nearest first stays chosen while a save game without the party's position is shown in the
// game's order, and comes back with the next save game that has one.
TEST_F(OrderTest, WithoutThePartysPositionNearestFirstIsDisabledAndTheGamesOrderShown) {
    WriteSave("3", AnnaNearEckburg());
    Start();
    Choose(CM_ORDERNEAR);
    WriteSave("3", AnnaWhereaboutsUnknown());
    view->CmReload();
    EXPECT_EQ(Lines(), gamewriter::AnnaQuestList());
    EXPECT_FALSE(frame->IsCommandEnabled(CM_ORDERNEAR));
    EXPECT_TRUE(frame->IsCommandEnabled(CM_ORDERDUE));
    EXPECT_EQ(Checked(), std::vector<unsigned>{CM_ORDERGAME});
    EXPECT_EQ(view->GetDocument().GetOrder(), QuestOrder::NearestFirst);
    WriteSave("3", AnnaNearEckburg());
    view->CmReload();
    EXPECT_EQ(Lines(), AnnaInOrder({2, 3, 1}));
    EXPECT_EQ(Checked(), std::vector<unsigned>{CM_ORDERNEAR});
}

// The program's own menu, as a person sees it open.
TEST_F(ProgramTest, TheViewMenuChecksTheOrderShown) {
    game.WriteSave("DKSAVE3.SAV", AnnaWhereaboutsUnknown());
    StartProgram();
    const auto orderItems = [this] {
        OpenPopup(Frame(), 2);
        std::vector<MenuItemShown> items;
        for (const MenuItemShown& item : PopupItems(Frame(), 2))
            if (item.Id == CM_ORDERGAME || item.Id == CM_ORDERDUE || item.Id == CM_ORDERNEAR)
                items.push_back(item);
        ClosePopup(Frame(), 2);
        return items;
    };
    std::vector<MenuItemShown> items = orderItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].Checked);
    EXPECT_FALSE(items[1].Checked);
    EXPECT_FALSE(items[2].Enabled) << "the party's position is unknown";
    View().SendMessage(owl::WmCommand, CM_ORDERDUE, 0);
    items = orderItems();
    EXPECT_FALSE(items[0].Checked);
    EXPECT_TRUE(items[1].Checked);
    EXPECT_FALSE(items[2].Checked);
}

}  // namespace
