// Deadlines at a glance: the status bar's count of overdue and due-soon quests, measured from
// the save game's own date (1401/4/2 in the example).
#include "quest_view_fixture.h"

namespace {

using gamewriter::DueDate;

TEST_F(QuestViewTest, StatusBarCountsOverdueAndDueSoonQuests) {
    const DueDate overdue{1401, 3, 1};
    const DueDate today{1401, 3, 2};
    const DueDate in30Days{1401, 4, 2};
    const DueDate in31Days{1401, 4, 3};
    struct Case {
        std::vector<DueDate> dates;
        const char* counts;
    };
    const Case cases[] = {
        {{}, "Overdue: 0, due soon: 0"},
        {{overdue, today, in30Days, in31Days}, "Overdue: 1, due soon: 2"},
        {{in31Days, overdue, overdue}, "Overdue: 2, due soon: 0"},
    };
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    EXPECT_EQ(deadlines.GetText(), "Overdue: 0, due soon: 0") << "a Get quest has no due date";
    for (const Case& c : cases) {
        WriteSave("3", gamewriter::AnnaSaveDueOn(c.dates));
        view->CmReload();
        EXPECT_EQ(deadlines.GetText(), c.counts);
        EXPECT_EQ(status.GetText(), "Total: " + std::to_string(c.dates.size()) + " Quests");
    }
}

TEST_F(QuestViewTest, FailedLoadKeepsTheCounts) {
    WriteSave("3", gamewriter::AnnaSaveDueOn({{1401, 3, 1}}));
    Start();
    view->LoadSaveGame("9");
    EXPECT_EQ(deadlines.GetText(), "Overdue: 1, due soon: 0");
}

}  // namespace
