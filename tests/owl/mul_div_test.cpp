// MulDiv: the font height of the quest view comes from it.
#include "platform/owl/mul_div.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Runs MulDiv over one table, each row giving the factors a and b, the divisor c and the int that
// must come back.
struct MulDivCase {
    int a, b, c, expected;
};

class MulDivRounding : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRounding, MultipliesThenDividesRoundingToNearest) {
    const MulDivCase m = GetParam();
    EXPECT_EQ(owl::MulDiv(m.a, m.b, m.c), m.expected) << m.a << " * " << m.b << " / " << m.c;
}

// Halves go away from zero: 7 * 3 / 2 is 10.5 and gives 11, its negative gives -11. The largest
// int times 2 / 2 fits although the product alone does not; times 4 / 2 it no longer fits and
// gives -1, as a zero divisor does.
INSTANTIATE_TEST_SUITE_P(Table, MulDivRounding,
                         testing::Values(MulDivCase{-9, 96, 72, -12}, MulDivCase{-9, 120, 72, -15},
                                         MulDivCase{-9, 144, 72, -18},
                                         MulDivCase{-9, 100, 72, -13},  // -12.5
                                         MulDivCase{7, 3, 2, 11}, MulDivCase{-7, 3, 2, -11},
                                         MulDivCase{7, 3, -2, -11}, MulDivCase{5, 1, 3, 2},
                                         MulDivCase{4, 1, 3, 1}, MulDivCase{0, 5, 7, 0},
                                         MulDivCase{1, 1, 0, -1},
                                         MulDivCase{std::numeric_limits<int>::max(), 2, 2,
                                                    std::numeric_limits<int>::max()},
                                         MulDivCase{std::numeric_limits<int>::max(), 4, 2, -1}));

}  // namespace
