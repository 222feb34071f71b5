// The copies' temporary names: 8.3 names in capitals that no save pattern matches, each number
// a name of its own, and only those names known again.
#include "platform/crt/copy_temporary.h"
#include "platform/crt/dir_search.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

// Takes one dot after one to eight characters, with at most three behind it: ZARVIK00.TMP has its
// dot at 8 and 12 - 8 - 1 = 3 after it. A second dot fails the loop, being neither a capital nor a
// digit.
bool IsUpperEightThree(const std::string& name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 8 || name.size() - dot - 1 > 3)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i != dot && !std::isupper(static_cast<unsigned char>(name[i])) &&
            !std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// Walks through every number from 0 up to, but not including, kCopyTemporaryNames.
TEST(CopyTemporary, EveryNumberNamesAnEightThreeNameOfItsOwnThatNoSavePatternMatches) {
    EXPECT_EQ(crt::CopyTemporaryName(0), "ZARVIK00.TMP");
    EXPECT_EQ(crt::CopyTemporaryName(crt::kCopyTemporaryNames - 1), "ZARVIKZZ.TMP");
    std::set<std::string> names;
    for (int number = 0; number < crt::kCopyTemporaryNames; ++number) {
        const std::string name = crt::CopyTemporaryName(number);
        EXPECT_TRUE(IsUpperEightThree(name)) << name;
        EXPECT_TRUE(crt::IsCopyTemporaryName(name)) << name;
        EXPECT_FALSE(crt::MatchesDosPattern("DKSAVE*.??V", name)) << name;
        names.insert(name);
    }
    // A set drops duplicates, so a full count means that no two numbers share a name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(crt::kCopyTemporaryNames));
}

// Near misses: a digit too few or too many, small letters, a wrong character, another extension or
// none.
TEST(CopyTemporary, NoOtherNameIsOne) {
    for (const char* name :
         {"ZARVIK0.TMP", "ZARVIK000.TMP", "zarvik00.tmp", "ZARVIK00.TM", "ZARVIK0_.TMP",
          "ZARVIK00.TMPX", "XARVIK00.TMP", "ZARVIK.LCK", ".zarvik-copy-a1B2c3", "ZARVIK00"})
        EXPECT_FALSE(crt::IsCopyTemporaryName(name)) << name;
}

}  // namespace
