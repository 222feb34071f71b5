// Code page 1252 against Unicode: the letters the game uses, the 0x80-0x9F block, round trips.
#include "platform/crt/cp1252.h"

#include <gtest/gtest.h>

namespace {

// A byte of the code page beside the one Unicode character it stands for.
struct ByteCase {
    unsigned char byte;
    char16_t unicode;
};

class Cp1252Byte : public testing::TestWithParam<ByteCase> {};

// Checks each pair in both directions. The cast to unsigned char keeps bytes from 0x80 up, such as
// 0xF6, from comparing as negative numbers where char is signed.
TEST_P(Cp1252Byte, MapsToItsUnicodeCharacterAndBack) {
    const ByteCase c = GetParam();
    EXPECT_EQ(crt::Cp1252ToUnicode(c.byte), c.unicode);
    EXPECT_EQ(static_cast<unsigned char>(crt::Cp1252FromUnicode(c.unicode)), c.byte);
}

// Inside 0x80-0x9F the code point differs from the byte, as 0x80 gives U+20AC, except for bytes
// without a character there: 0x81 and 0x9D map to the control of the same number. From 0xA0 on,
// byte and code point agree.
INSTANTIATE_TEST_SUITE_P(Table, Cp1252Byte,
                         testing::Values(ByteCase{0x41, u'A'}, ByteCase{0xF6, u'\u00F6'},
                                         ByteCase{0xFC, u'\u00FC'}, ByteCase{0xDF, u'\u00DF'},
                                         ByteCase{0x80, u'\u20AC'}, ByteCase{0x85, u'\u2026'},
                                         ByteCase{0x8A, u'\u0160'}, ByteCase{0x96, u'\u2013'},
                                         ByteCase{0x99, u'\u2122'}, ByteCase{0x9F, u'\u0178'},
                                         ByteCase{0x81, u'\u0081'}, ByteCase{0x9D, u'\u009D'},
                                         ByteCase{0xA0, u'\u00A0'}, ByteCase{0xFF, u'\u00FF'}));

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        EXPECT_EQ(static_cast<unsigned char>(crt::Cp1252FromUnicode(crt::Cp1252ToUnicode(c))), c)
            << std::hex << byte;
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(crt::Cp1252FromUnicode(U'\u0080'), '?');  // Latin-1's control, not cp1252's euro
    EXPECT_EQ(crt::Cp1252FromUnicode(U'\u4E00'), '?');
    EXPECT_EQ(crt::Cp1252FromUnicode(U'\U0001F600'), '?');
}

}  // namespace
