/*
 * Runs a table of patterns and names through the DOS wildcard match, one test for each row. The
 * match covers the whole name and ignores the case of letters.
 */
#include "platform/crt/dir_search.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

// Found by googletest through the argument's type; without it a failing case would be shown as raw
// bytes.
void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.pattern << " / " << c.name;
}

class DosPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(DosPatternTest, MatchesAsDosDoes) {
    const auto& c = GetParam();
    EXPECT_EQ(crt::MatchesDosPattern(c.pattern, c.name), c.matches)
        << c.pattern << " vs " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DosPatternTest,
                         testing::Values(PatternCase{"DKSAVE*.SAV", "DKSAVE3.SAV", true},
                                         PatternCase{"DKSAVE*.SAV", "dksave12.sav", true},
                                         PatternCase{"DKSAVE*.SAV", "DkSaVe0.SaV", true},
                                         PatternCase{"DKSAVE*.SAV", "DKSAVE3.SAVX", false},
                                         PatternCase{"DKSAVE*.SAV", "XDKSAVE3.SAV", false},
                                         PatternCase{"DKSAVE*.SAV", "DKSAVE3.BAK", false},
                                         PatternCase{"DKSAVE*.??V", "DKSAVE3.SAV", true},
                                         PatternCase{"DKSAVE*.??V", "DKSAVE3.XYV", true},
                                         PatternCase{"DKSAVE*.??V", "DKSAVE3.SV", false},
                                         PatternCase{"DKSAVE*.??V", "DKSAVE3.SAVE", false},
                                         PatternCase{"*", "ANYTHING.TXT", true},
                                         PatternCase{"A?C", "ABC", true},
                                         PatternCase{"A?C", "AC", false},
                                         PatternCase{"*A*B", "XAYAB", true}));

}  // namespace
