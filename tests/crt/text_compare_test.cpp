// The text comparison the sorter ranks equal stamps by: only its sign matters.
#include "platform/crt/text_compare.h"

#include <gtest/gtest.h>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(TextCompareTest, SignTellsWhichTextSortsAfter) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"DKSAVE2.SAV", "DKSAVE1.SAV", 1},
        {"DKSAVE1.SAV", "DKSAVE2.SAV", -1},
        {"DKSAVE1.SAV", "DKSAVE1.SAV", 0},
        {"DKSAVE1.SAV", "DKSAVE1.SA", 1},    // the longer text sorts after its beginning
        {"DKSAVE9.SAV", "DKSAVE10.SAV", 1},  // character by character, not by number
        {"", "A", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(crt::CompareText(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(crt::CompareText(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(TextCompareTest, ComparesOnlyTheViewedCharacters) {
    const std::string text = "DKSAVE2.SAVxyz";
    EXPECT_EQ(crt::CompareText(std::string_view(text).substr(0, 11), "DKSAVE2.SAV"), 0);
}

}  // namespace
