// The four kinds of a quest's mark: which quest gets which, and that each kind can be told
// from the others without its colour.
#include "core/quest_mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

using namespace core;

namespace {

constexpr std::array kKinds{MarkKind::Overdue, MarkKind::DueSoon, MarkKind::Later,
                            MarkKind::NoDueDate};

TEST(QuestMark, KindFollowsTheDaysLeftToTheDueDate) {
    struct Case {
        std::optional<int> daysLeft;
        MarkKind kind;
    };
    const Case cases[] = {
        {std::nullopt, MarkKind::NoDueDate},
        {-400, MarkKind::Overdue},
        {-1, MarkKind::Overdue},
        {0, MarkKind::DueSoon},
        {30, MarkKind::DueSoon},
        {31, MarkKind::Later},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkKindOf(c.daysLeft), c.kind) << c.daysLeft.value_or(9999);
}

// Twice the area a closed outline encloses, by the shoelace formula.
int DoubleArea(std::span<const MarkCorner> outline) {
    int sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const MarkCorner& a = outline[i];
        const MarkCorner& b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum);
}

TEST(QuestMark, EachKindHasAShapeAndAColourOfItsOwn) {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const auto outline = MarkOutline(kKinds[i]);
        for (const MarkCorner& corner : outline) {
            EXPECT_TRUE(corner.x >= 0 && corner.x <= kMarkUnits) << i;
            EXPECT_TRUE(corner.y >= 0 && corner.y <= kMarkUnits) << i;
        }
        for (std::size_t j = i + 1; j < kKinds.size(); ++j) {
            EXPECT_NE(MarkFill(kKinds[i]), MarkFill(kKinds[j])) << i << " " << j;
            const auto other = MarkOutline(kKinds[j]);
            EXPECT_FALSE(std::ranges::equal(outline, other)) << i << " " << j;
        }
    }
    // The diamond and the square have four corners each, so they differ in size and turn.
    EXPECT_NE(DoubleArea(MarkOutline(MarkKind::DueSoon)),
              DoubleArea(MarkOutline(MarkKind::NoDueDate)));
    // What needs no attention yet is the smallest.
    for (const MarkKind kind : {MarkKind::Overdue, MarkKind::DueSoon, MarkKind::NoDueDate})
        EXPECT_LT(DoubleArea(MarkOutline(MarkKind::Later)), DoubleArea(MarkOutline(kind)));
}

}  // namespace
