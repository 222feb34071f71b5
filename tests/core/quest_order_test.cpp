// The orders of a quest list: as in the game, by due date and nearest first, ties kept in the
// game's order, and the lines written in an order with each quest's own number.
#include "core/quest_order.h"

#include "core/export_text.h"
#include "core/quest_output.h"
#include "in_memory_save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

using Positions = std::vector<std::size_t>;

TEST(QuestOrderTest, TheWordsOfTheOrders) {
    for (const QuestOrder order :
         {QuestOrder::AsInTheGame, QuestOrder::DueDate, QuestOrder::NearestFirst})
        EXPECT_EQ(OrderOfWord(OrderWord(order)), order);
    EXPECT_EQ(OrderWord(QuestOrder::DueDate), "due");
    EXPECT_EQ(OrderOfWord("near"), QuestOrder::NearestFirst);
    // A word must match whole and in the same case: "Due" has a capital, "nearest" goes on behind
    // "near", and the last one has a trailing blank.
    for (const char* word : {"", "Due", "nearest", "game "})
        EXPECT_EQ(OrderOfWord(word), std::nullopt) << word;
}

gamewriter::Event ReturnDue(std::int16_t month, std::int16_t day) {
    gamewriter::Event quest;
    // Start and due year must differ, since a record where they are equal is not listed as a
    // quest; the item, too, must not be zero.
    quest.startYear = 1400;
    quest.dueYear = 1401;
    quest.dueMonth = month;
    quest.dueDay = day;
    quest.place = gamewriter::kUlm;
    quest.item = 1;
    return quest;
}

gamewriter::Event GetFrom(std::int16_t place) {
    gamewriter::Event quest = ReturnDue(0, 1);
    // A due year of 1499 makes a quest without a due date, so the month 0 and day 1 passed above
    // have no effect on the order.
    quest.dueYear = 1499;
    quest.place = place;
    return quest;
}

// Anna's save game is of 1401/4/2 (month 3).
TEST(QuestOrderTest, DueDateOverdueFirstThenTheSoonestThenThoseWithoutOne) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.events = {
        ReturnDue(3, 12),               // 10 days left
        GetFrom(gamewriter::kEckburg),  // no due date
        ReturnDue(2, 28),               // 5 days overdue
        ReturnDue(3, 12),               // 10 days left, after the first
        ReturnDue(3, 5),                // 3 days left
        GetFrom(gamewriter::kEckburg),  // no due date, after the first
        ReturnDue(2, 13),               // 20 days overdue
    };
    const SaveGame game = ReadInMemory(save);
    // The days left are 10, none, -5, 10, 3, none and -20, so ascending with the dateless ones
    // last gives 6, 2, 4, 0, 3, 1, 5; 0 stays before 3 and 1 before 5.
    EXPECT_EQ(QuestsInOrder(game, QuestOrder::DueDate), (Positions{6, 2, 4, 0, 3, 1, 5}));
    EXPECT_EQ(QuestsInOrder(game, QuestOrder::AsInTheGame), (Positions{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(CanOrder(game, QuestOrder::DueDate));
}

gamewriter::SaveGame PlacesAroundTheParty() {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    // A step in x counts as four in y: East is 10 steps off in x and North 40 in y, and they tie
    // at 40 km.
    save.partyX = 100;
    save.partyY = 180;
    save.locations.resize(100);
    save.locations[92] = {100, 140, "North"};  // 40 km
    save.locations[93] = {100, 170, "Near"};   // 10 km
    save.locations[94] = {110, 180, "East"};   // 40 km as well
    save.locations[95] = {100, 180, "Here"};
    // Slot 420 is outside the table and 150 is behind the 100 places kept, so positions 1 and 4
    // have no known distance.
    save.events = {GetFrom(92), GetFrom(420), GetFrom(93), GetFrom(94), GetFrom(150), GetFrom(95)};
    return save;
}

TEST(QuestOrderTest, NearestFirstThoseOfUnknownPlacesLast) {
    const SaveGame game = ReadInMemory(PlacesAroundTheParty());
    EXPECT_TRUE(CanOrder(game, QuestOrder::NearestFirst));
    EXPECT_EQ(QuestsInOrder(game, QuestOrder::NearestFirst), (Positions{5, 2, 0, 3, 1, 4}));
}

TEST(QuestOrderTest, NoNearestFirstWhereThePartysPositionIsUnknown) {
    gamewriter::SaveGame save = PlacesAroundTheParty();
    save.partyY = 931 + 1;
    const SaveGame game = ReadInMemory(save);
    EXPECT_FALSE(CanOrder(game, QuestOrder::NearestFirst));
    EXPECT_TRUE(CanOrder(game, QuestOrder::AsInTheGame));
    // Asking for an order that cannot be made still gives a full list, in the game's order, not an
    // empty one.
    EXPECT_EQ(QuestsInOrder(game, QuestOrder::NearestFirst), (Positions{0, 1, 2, 3, 4, 5}));
}

TEST(QuestOrderTest, EmptyAndDamagedSaveGamesHaveEveryOrder) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.events.clear();
    for (const QuestOrder order :
         {QuestOrder::AsInTheGame, QuestOrder::DueDate, QuestOrder::NearestFirst})
        EXPECT_EQ(QuestsInOrder(ReadInMemory(save), order), Positions{});
    // No places at all: every distance is unknown.
    save = PlacesAroundTheParty();
    save.locationCount = -5;
    EXPECT_EQ(QuestsInOrder(ReadInMemory(save), QuestOrder::NearestFirst),
              (Positions{0, 1, 2, 3, 4, 5}));
}

class StringSink : public TextSink {
public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

std::string ExportInOrder(const SaveGame& game, const Positions& positions) {
    StringSink sink;
    {
        // The inner block destroys the output before sink.text is read, so whatever it hands over
        // at its end is in the string too.
        QuestOutput out(TextFormat::Export(), sink);
        WriteExport(game, positions, out);
    }
    return sink.text;
}

TEST(QuestOrderTest, TheExportInAnOrderKeepsEachQuestsNumber) {
    const SaveGame game = ReadInMemory(gamewriter::AnnaSave());
    StringSink asRead;
    {
        QuestOutput out(TextFormat::Export(), asRead);
        ExportWriter writer(game, out);
        for (const QuestRecord& quest : game.quests)
            writer.Quest(quest);
    }
    EXPECT_EQ(ExportInOrder(game, QuestsInOrder(game, QuestOrder::AsInTheGame)), asRead.text);

    // Position 2 is the quest numbered 3: the number is the place in the game's list plus one,
    // whatever the order of writing.
    const std::string lines = ExportInOrder(game, {2, 0, 1});
    const auto third = lines.find("\r\n  3: Raubritter Quest");
    const auto first = lines.find("\r\n  1: Return Silver Cup");
    const auto second = lines.find("\r\n  2: Get Silver Cup");
    EXPECT_EQ(lines.rfind("Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14\r\n\r\n", 0), 0u);
    EXPECT_LT(third, first);
    EXPECT_LT(first, second);
    // find gives npos, the largest value, for a missing line; the two checks above then fail for
    // the third or first quest, but a missing second would pass them.
    EXPECT_NE(second, std::string::npos);
    EXPECT_EQ(lines.size(), asRead.text.size());
}

}  // namespace
