// The listed quests in structured form beside their lines: what each line tells, and the days
// left from the save game's own date.
#include "core/quest_reader.h"

#include "reader_fixture.h"

#include <gtest/gtest.h>

namespace {

using gamewriter::AnnaQuestList;
using gamewriter::AnnaSave;

// Adds the structured quests to the reader fixture. LoadQuests keeps the text in lines and the
// count in quests, so a test can compare both with the quests it returns.
class QuestFactsTest : public ReaderTest {
protected:
    std::vector<Quest> LoadQuests(const gamewriter::SaveGame& save) {
        game.WriteSave("DKSAVE3.SAV", save);
        EXPECT_TRUE(OpenSaveGame(SaveGamePath("3"), "3"));
        lines = {TitleLine()};
        std::vector<Quest> listed;
        quests = AppendQuests(lines, listed);
        return listed;
    }

    QuestList lines;
};

TEST_F(QuestFactsTest, TellWhatTheLinesOfTheWorkedExampleSay) {
    const std::vector<Quest> listed = LoadQuests(AnnaSave());
    EXPECT_EQ(lines, AnnaQuestList());
    EXPECT_EQ(quests, 3);
    ASSERT_EQ(listed.size(), 3u);

    const Quest& cup = listed[0];
    EXPECT_EQ(cup.number, 1);
    EXPECT_EQ(cup.line, 1u);
    EXPECT_EQ(cup.kind, QuestKind::Return);
    EXPECT_EQ(cup.item, "Silver Cup");
    EXPECT_EQ(cup.giver, "Fugger");
    EXPECT_EQ(cup.place, "Ulm");
    EXPECT_EQ(cup.home, "");
    EXPECT_TRUE(cup.nearestCities.empty());
    EXPECT_TRUE(cup.due);
    EXPECT_EQ(cup.date.year, 1402);
    EXPECT_EQ(cup.date.month, 2);
    EXPECT_EQ(cup.date.day, 15);
    // 1402/3/15 is 18 days short of a full year after 1401/4/2: 365 - 18 = 347. The month fields
    // count from 0.
    EXPECT_EQ(cup.daysLeft, 347);

    const Quest& get = listed[1];
    // The Return quest before this one takes two lines, 1 + 2 = 3. This Get quest takes three,
    // which puts the next at 6.
    EXPECT_EQ(get.line, 3u);
    EXPECT_EQ(get.kind, QuestKind::Get);
    EXPECT_EQ(get.giver, "Medici");
    EXPECT_EQ(get.place, "Eckburg");
    EXPECT_EQ(get.home, "Ulm");
    ASSERT_EQ(get.nearestCities.size(), 2u);
    EXPECT_EQ(get.nearestCities[0].sector, "N");
    EXPECT_EQ(get.nearestCities[0].city, "Ulm");
    EXPECT_EQ(get.nearestCities[1].sector, "SE");
    EXPECT_EQ(get.nearestCities[1].city, "Augsburg");
    // Without a due date the date field holds the start of the quest, and there are no days left
    // to count.
    EXPECT_FALSE(get.due);
    EXPECT_EQ(get.date.year, 1401);
    EXPECT_EQ(get.date.month, 10);
    EXPECT_EQ(get.date.day, 2);
    EXPECT_EQ(get.daysLeft, std::nullopt);

    const Quest& knight = listed[2];
    EXPECT_EQ(knight.number, 3);
    EXPECT_EQ(knight.line, 6u);
    EXPECT_EQ(knight.kind, QuestKind::Raubritter);
    EXPECT_EQ(knight.item, "");
    EXPECT_EQ(knight.giver, "Mayor");
    EXPECT_EQ(knight.home, "Ulm");
    EXPECT_EQ(knight.daysLeft, 282);
}

// The save game's own date is 1401/4/2 (month 3 counted from 0).
TEST_F(QuestFactsTest, DaysLeftAtBeforeAndAfterTheSaveDateAndAtThe30DayBoundary) {
    struct Case {
        gamewriter::DueDate due;
        int daysLeft;
        Deadline deadline;
    };
    // Real month lengths count: May 2 is 30 days after April 2. The last row spans 97 years, 24
    // leap days and 273 days more: 35405 + 24 + 273 = 35702.
    const Case cases[] = {
        {{1401, 3, 1}, -1, Deadline::Overdue},    {{1400, 3, 2}, -365, Deadline::Overdue},
        {{1401, 3, 2}, 0, Deadline::DueSoon},     {{1401, 3, 3}, 1, Deadline::DueSoon},
        {{1401, 4, 2}, 30, Deadline::DueSoon},    {{1401, 4, 3}, 31, Deadline::Later},
        {{1498, 11, 31}, 35702, Deadline::Later},
    };
    std::vector<gamewriter::DueDate> dates;
    for (const Case& c : cases)
        dates.push_back({c.due.year, c.due.month, c.due.day});
    const std::vector<Quest> listed = LoadQuests(gamewriter::AnnaSaveDueOn(dates));
    // The checks below pair quests and cases by index, so each date must have produced one listed
    // quest.
    ASSERT_EQ(listed.size(), std::size(cases));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(listed[i].daysLeft) << i;
        EXPECT_EQ(*listed[i].daysLeft, cases[i].daysLeft) << i;
        EXPECT_EQ(DeadlineOf(*listed[i].daysLeft), cases[i].deadline) << i;
    }
}

}  // namespace
