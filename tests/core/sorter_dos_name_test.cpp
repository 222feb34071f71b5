// The 8.3 rule that decides whether the sorter may put a name into its command lines.
#include "core/dos_file_name.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// Lower case, a missing extension and a bare trailing dot all pass, and 12345678.123 fills both
// parts to their limit.
TEST(DosFileNameTest, AcceptsEightDotThreeNamesOfDosCharacters) {
    for (const char* name : {"DKSAVE1.SAV", "dksave1.sav", "DKSAVE12.GMV", "DKSAVE1", "DKSAVE1.",
                             "A.B", "DK!#$%&'.()-", "DK@^_`{}.~SV", "12345678.123"})
        EXPECT_TRUE(IsDosFileName(name)) << name;
}

// Among these are nine characters before the dot, four after it, a second dot, and bytes above 7F
// in a name that is short enough.
TEST(DosFileNameTest, RefusesWhatDosCouldNotHold) {
    for (const char* name :
         {"", ".SAV", "DKSAVE123.SAV", "DKSAVE1.SAVE", "DKSAVE 1.SAV", "DKSAVE1.S V", "DK.SAVE.SAV",
          "DKSAVE+1.SAV", "DKSAVE;1.SAV", "DKSAVE|1.SAV", "DK\\SAVE.SAV", "DK/SAVE.SAV",
          "DKSAVE\t.SAV", "DKSAV\xc3\xa9.SAV", "DKSAVE*.SAV", "DKSAVE?.SAV", "DK\"S.SAV"})
        EXPECT_FALSE(IsDosFileName(name)) << name;
}

}  // namespace
