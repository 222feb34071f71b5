// DOS case folding: ASCII letters match in either case, every other byte only itself.
#include "platform/crt/dos_case.h"

#include <gtest/gtest.h>

namespace {

TEST(SameIgnoringCase, FoldsAsciiLettersOnly) {
    const struct {
        std::string_view a, b;
        bool same;
    } cases[] = {
        {"DKSAVE1.SAV", "dksave1.sav", true},
        {"Saves", "sAVES", true},
        {"", "", true},
        {"NUL", "NULL", false},
        {"@", "`", false},        // one apart from A and a, but no letters
        {"[", "{", false},        // likewise beside Z and z
        {"\xC4", "\xE4", false},  // Ä and ä of Latin-1: the locale does not decide
        {"DKSAVE1", "DKSAVE2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crt::SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
