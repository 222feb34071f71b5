// cp1252 to UTF-8: the letters that differ from Latin-1, and one character per byte; UTF-8
// names made fit for the window.
#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <set>

using namespace core;

namespace {

std::string Byte(int value) {
    return std::string(1, static_cast<char>(value));
}

TEST(Cp1252ToUtf8, ConvertsKnownCharacters) {
    const struct {
        int byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"},
        {0x7B, "{"},
        {0x80, "\u20AC"},
        {0x8A, "\u0160"},
        {0x8C, "\u0152"},
        {0x93, "\u201C"},
        {0x96, "\u2013"},
        {0x99, "\u2122"},
        {0x9F, "\u0178"},
        {0xA0, "\u00A0"},
        {0xC4, "\u00C4"},
        {0xDF, "\u00DF"},
        {0xF6, "\u00F6"},
        {0xFC, "\u00FC"},
        {0xFF, "\u00FF"},
        // Unassigned in cp1252: kept as the C1 control of the same number.
        {0x81, "\xC2\x81"},
        {0x8D, "\xC2\x8D"},
        {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},
        {0x9D, "\xC2\x9D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252ToUtf8(Byte(c.byte)), c.utf8) << std::hex << c.byte;
}

TEST(Cp1252ToUtf8, KeepsEveryByteApart) {
    std::set<std::string> seen;
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_TRUE(seen.insert(Cp1252ToUtf8(Byte(byte))).second) << std::hex << byte;
}

TEST(Cp1252ToUtf8, ConvertsWholeLines) {
    EXPECT_EQ(Cp1252ToUtf8("K\xF6ln \x80 5"), "K\u00F6ln \u20AC 5");
    EXPECT_EQ(Cp1252ToUtf8(""), "");
}

TEST(ShowableUtf8, KeepsEveryCharacterAndShowsStrayBytesAsTheirCp1252Characters) {
    struct Case {
        const char* utf8;
        const char* shown;
    };
    for (const Case& c : {
             Case{"C:\\Spiele\\\u00DCber \u20AC", "C:\\Spiele\\\u00DCber \u20AC"},
             Case{"\u041C\u043E\u0441\u043A\u0432\u0430 \U0001F600",
                  "\u041C\u043E\u0441\u043A\u0432\u0430 \U0001F600"},
             Case{"\xFC.sav", "\u00FC.sav"},              // Latin-1 bytes in a POSIX name
             Case{"M\xC3", "M\u00C3"},                    // cut off inside a character
             Case{"\xC3(", "\u00C3("},                    // a lead byte without its continuation
             Case{"\xC0\xAF", "\u00C0\u00AF"},            // an overlong slash is no slash
             Case{"\xED\xA0\x80", "\u00ED\u00A0\u20AC"},  // a surrogate is no character
             Case{"\xF8\x88\x80\x80", "\u00F8\u02C6\u20AC\u20AC"},
             Case{"", ""},
         })
        EXPECT_EQ(ShowableUtf8(c.utf8), c.shown) << c.utf8;
}

}  // namespace
