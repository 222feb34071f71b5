// Deadlines at a glance: the status bar's count of overdue and due-soon quests, measured from
// the save game's own date (1401/4/2 in the example).
#include "quest_view_fixture.h"

#include "platform/owl/color.h"
#include "ui/deadline_mark.h"

#include <algorithm>

using namespace core;

namespace {

using gamewriter::DueDate;

// Checks the deadline counts in the status bar and the marks painted beside the quests. Tests that
// need quests write save 3 before they start the view, then read the status texts or the shapes
// recorded by a paint. The expected values follow one rule: a date before the save's own is
// overdue, that day and the 30 after it are due soon, and anything beyond is later.
TEST_F(QuestViewTest, StatusBarCountsOverdueAndDueSoonQuests) {
    const DueDate overdue{1401, 3, 1};
    const DueDate today{1401, 3, 2};
    // April has 30 days, so 30 days after 2 April is 2 May, the last date that still counts as due
    // soon.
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
    // The Return quest of this save is due 1402/03/15, far beyond the 30 days, so it adds to
    // neither count.
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    EXPECT_EQ(deadlines.GetText(), "Overdue: 0, due soon: 0") << "a Get quest has no due date";
    // The cases reload the same view in turn, so counts carried over would show: the last one
    // expects 2 overdue, not 3.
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
    // No save 9 was written, so this load fails, and the count of 1 from save 3 has to stay.
    view->LoadSaveGame("9");
    EXPECT_EQ(deadlines.GetText(), "Overdue: 1, due soon: 0");
}

}  // namespace

namespace {

// Anna's save game is dated 1401/4/2 (month 3 from 0).
TEST_F(QuestViewTest, EachQuestWithADueDateHasTheMarkOfItsDeadline) {
    struct Case {
        gamewriter::DueDate due;
        std::size_t corners;  // triangle, diamond, dot
        TColor fill;
    };
    // The first date has a higher month and day than the save but an earlier year, so a comparison
    // that does not put the year first fails here. The others lie on both sides of each limit.
    const Case cases[] = {
        {{1400, 11, 31}, 3, QuestMarkColor(MarkKind::Overdue)},
        {{1401, 3, 1}, 3, QuestMarkColor(MarkKind::Overdue)},
        {{1401, 3, 2}, 4, QuestMarkColor(MarkKind::DueSoon)},
        {{1401, 4, 2}, 4, QuestMarkColor(MarkKind::DueSoon)},
        {{1401, 4, 3}, 8, QuestMarkColor(MarkKind::Later)},
    };
    std::vector<gamewriter::DueDate> dates;
    for (const Case& c : cases)
        dates.push_back(c.due);
    WriteSave("3", gamewriter::AnnaSaveDueOn(dates));
    Start();
    const std::vector<DrawnShape> marks = PaintShapes();
    // Stops the test on a wrong number of marks, since the loop below uses the same index for
    // marks and cases.
    ASSERT_EQ(marks.size(), std::size(cases));
    const int lineHeight = view->GetLineHeight();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].points.size(), cases[i].corners) << i;
        EXPECT_EQ(marks[i].fill, cases[i].fill) << i;
        EXPECT_EQ(marks[i].edge, owl::GetSysColor(owl::ColorWindowText)) << i;
        // Quest i's line is list line 2i + 1, drawn from 20 + (2i + 2) line heights down.
        const int lineTop = 20 + static_cast<int>(2 * i + 2) * lineHeight;
        for (const TPoint& corner : marks[i].points) {
            EXPECT_GE(corner.x, 0) << i;
            EXPECT_LE(corner.x, 20) << i << ": in the left margin";
            EXPECT_GE(corner.y, lineTop) << i;
            EXPECT_LE(corner.y, lineTop + lineHeight) << i;
        }
    }
}

TEST_F(QuestViewTest, QuestsWithoutADueDateHaveNoMark) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.events = {save.events.at(3)};  // the Get quest: "[from ...]"
    WriteSave("3", save);
    Start();
    EXPECT_TRUE(PaintShapes().empty());
}

TEST_F(QuestViewTest, TheThreeMarksDifferInShapeAndColour) {
    const TColor colors[] = {QuestMarkColor(MarkKind::Overdue), QuestMarkColor(MarkKind::DueSoon),
                             QuestMarkColor(MarkKind::Later)};
    // All three pairs are compared, because the first and last could be equal while both differ
    // from the middle one.
    EXPECT_NE(colors[0], colors[1]);
    EXPECT_NE(colors[1], colors[2]);
    EXPECT_NE(colors[0], colors[2]);
}

}  // namespace

namespace {

// A paint of part of the view draws every mark that meets that part, wherever it lies, and
// passes over the others but those of the lines at its edges.
TEST_F(QuestViewTest, APaintDrawsTheMarksThatMeetItsArea) {
    std::vector<DueDate> dates;
    // Days stay within 1 to 28, which every month has: i = 30 gives month 6, day 3. Month and day
    // together repeat only after 84 steps, so the 60 dates all differ.
    for (int i = 0; i < 60; ++i)
        dates.push_back(
            {1401, static_cast<std::int16_t>(i % 12), static_cast<std::int16_t>(1 + i % 28)});
    WriteSave("3", gamewriter::AnnaSaveDueOn(dates));
    Start();
    // A new recorder for each call keeps the shapes of one paint apart from those of another.
    const auto paint = [this](TRect area) {
        RecordingDC dc;
        view->Paint(dc, true, area);
        return dc.Shapes;
    };
    // An area this tall takes in the whole list, and its marks serve as the reference for the
    // partial paints.
    const std::vector<DrawnShape> all = paint({0, 0, 650, 1 << 20});
    ASSERT_EQ(all.size(), dates.size());
    const int lineHeight = view->GetLineHeight();
    for (const int top : {0, 1, 7 * lineHeight - 1, 7 * lineHeight, 40 * lineHeight + 3}) {
        const TRect area{0, top, 650, top + 10};
        std::vector<DrawnShape> meeting;
        for (const DrawnShape& mark : all) {
            const auto [low, high] = std::ranges::minmax(mark.points, {}, &TPoint::y);
            // The bottom of the area is exclusive: for the strip from 0 to 10, a mark whose
            // highest corner is at 10 does not count, while one at 9 does.
            if (high.y >= area.top && low.y < area.bottom)
                meeting.push_back(mark);
        }
        const std::vector<DrawnShape> drawn = paint(area);
        for (const DrawnShape& mark : meeting)
            EXPECT_TRUE(std::ranges::any_of(drawn, [&mark](const DrawnShape& d) {
                return d.points == mark.points;
            })) << top;
        // Without this limit, a paint that drew all 60 marks every time would pass too.
        EXPECT_LE(drawn.size(), meeting.size() + 2) << top;
    }
}

}  // namespace
