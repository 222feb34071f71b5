// cp1252 to UTF-8: the letters that differ from Latin-1, and one character per byte.
#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
