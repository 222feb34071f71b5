// The same quest in two save games: paired by giver, item, place, home and start date, whatever
// its number, due date and kind; what is new and what is gone, and when two save games are of
// different campaigns.
#include "core/quest_changes.h"

#include "in_memory_save.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;

namespace {

using Positions = std::vector<std::size_t>;
using gamewriter::Event;

Event Quest(std::int16_t item, std::int16_t startDay) {
    Event quest;
    quest.startYear = 1403;
    quest.startMonth = 4;
    quest.startDay = startDay;
    quest.dueYear = 1404;
    quest.giver = 8;
    quest.place = gamewriter::kUlm;
    quest.home = gamewriter::kAugsburg;
    quest.item = item;
    return quest;
}

Event NotListed() {
    Event event;
    event.giver = -1;
    return event;
}

SaveGame SaveWith(std::vector<Event> events, const char* name = "Anna") {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.saveName = name;
    save.events = std::move(events);
    return ReadInMemory(save);
}

TEST(QuestChangesTest, AddedFinishedExpiredAndRenumbered) {
    const Event a = Quest(1, 1), b = Quest(2, 2), c = Quest(3, 3), d = Quest(1, 4);
    Event cFetched = c;  // its item fetched: due by a date now, a Return quest instead of Get
    Event cToFetch = c;
    cToFetch.dueYear = 1499;
    Event bFinished = b;
    bFinished.dueYear = bFinished.startYear;
    const Event e = Quest(2, 9);
    // The older save game: a, b, c (still to fetch), d. In the newer one b is finished and no
    // longer listed, d expired and its record went to the new quest e, c is number 2.
    const SaveGame older = SaveWith({a, NotListed(), b, cToFetch, d});
    const SaveGame newer = SaveWith({NotListed(), a, bFinished, cFetched, e});
    ASSERT_EQ(older.quests.size(), 4u);
    ASSERT_EQ(newer.quests.size(), 3u);
    EXPECT_EQ(newer.quests[1].Kind(), QuestKind::Return);
    EXPECT_EQ(older.quests[2].Kind(), QuestKind::Get);

    const QuestChanges changes = CompareQuests(older, newer);
    EXPECT_EQ(changes.added, Positions{2});
    EXPECT_EQ(changes.gone, (Positions{1, 3}));
    EXPECT_EQ(changes.kept, 2u);
}

TEST(QuestChangesTest, EachFieldOfTheIdentityMakesAnotherQuest) {
    const Event quest = Quest(1, 1);
    std::vector<Event> others(7, quest);
    others[0].giver = 9;
    others[1].item = 2;
    others[2].place = gamewriter::kEckburg;
    others[3].home = gamewriter::kUlm;
    others[4].startYear = 1402;
    others[5].startMonth = 5;
    others[6].startDay = 2;
    for (const Event& other : others) {
        const QuestChanges changes = CompareQuests(SaveWith({quest}), SaveWith({other}));
        EXPECT_EQ(changes.added, Positions{0});
        EXPECT_EQ(changes.gone, Positions{0});
        EXPECT_EQ(changes.kept, 0u);
    }
    // The due date is no part of it.
    Event later = quest;
    later.dueYear = 1405;
    later.dueMonth = 7;
    later.dueDay = 20;
    const QuestChanges changes = CompareQuests(SaveWith({quest}), SaveWith({later}));
    EXPECT_TRUE(changes.added.empty());
    EXPECT_TRUE(changes.gone.empty());
    EXPECT_EQ(changes.kept, 1u);
}

TEST(QuestChangesTest, QuestsOfOneIdentityPairInTheirOrder) {
    const Event twin = Quest(1, 1), other = Quest(2, 1);
    const QuestChanges fewer =
        CompareQuests(SaveWith({twin, other, twin, twin}), SaveWith({twin, other}));
    EXPECT_EQ(fewer.added, Positions{});
    EXPECT_EQ(fewer.gone, (Positions{2, 3}));
    const QuestChanges more = CompareQuests(SaveWith({other, twin}), SaveWith({twin, twin}));
    EXPECT_EQ(more.added, Positions{1});
    EXPECT_EQ(more.gone, Positions{0});
}

TEST(QuestChangesTest, AnotherCampaignHasNoQuestInCommonAndAnotherParty) {
    const SaveGame anna = SaveWith({Quest(1, 1), Quest(2, 2)}, "Anna");
    const SaveGame annaLater = SaveWith({Quest(3, 3)}, "Anna");
    const SaveGame bert = SaveWith({Quest(3, 3)}, "Bert");
    const SaveGame bertWithAQuestOfAnna = SaveWith({Quest(2, 2)}, "Bert");
    EXPECT_TRUE(OfOneCampaign(anna, annaLater, CompareQuests(anna, annaLater)));
    EXPECT_FALSE(OfOneCampaign(anna, bert, CompareQuests(anna, bert)));
    EXPECT_TRUE(
        OfOneCampaign(anna, bertWithAQuestOfAnna, CompareQuests(anna, bertWithAQuestOfAnna)));
    const SaveGame nobody = SaveWith({}, "Carl");
    EXPECT_FALSE(OfOneCampaign(nobody, anna, CompareQuests(nobody, anna)));
}

}  // namespace
