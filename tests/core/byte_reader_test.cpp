// Decoding by offset: little-endian, signed 16-bit, text fields, and zero outside the data.
#include "core/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;

namespace {

const std::vector<std::uint8_t> kBytes = {0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80,
                                          'K',  '{',  'l',  0,    'x'};

TEST(ByteReader, DecodesLittleEndianSigned16) {
    const ByteReader reader(kBytes);
    EXPECT_EQ(reader.S16(0), 0x1234);
    EXPECT_EQ(reader.S16(2), -1);
    EXPECT_EQ(reader.S16(4), -32768);
    EXPECT_EQ(reader.S16(1), static_cast<std::int16_t>(0xFF12));
    EXPECT_EQ(reader.U8(2), 0xFF);
}

TEST(ByteReader, ReadsZeroOutsideTheData) {
    const ByteReader reader(kBytes);
    EXPECT_EQ(reader.U8(11), 0);
    EXPECT_EQ(reader.U8(-1), 0);
    EXPECT_EQ(reader.S16(1000000), 0);
    EXPECT_EQ(reader.S16(-1500000), 0);
    // Half inside: the missing byte counts as zero.
    EXPECT_EQ(reader.S16(10), 'x');
    EXPECT_EQ(reader.S16(-1), 0x3400);
    EXPECT_EQ(ByteReader().S16(0), 0);
}

TEST(ByteReader, TextEndsAtZeroByteOrFieldEnd) {
    const ByteReader reader(kBytes);
    EXPECT_EQ(reader.TextView(6, 20), "K{l");
    EXPECT_EQ(reader.TextView(6, 2), "K{");
    EXPECT_EQ(reader.TextView(10, 20), "x");  // cut short by the end of the data
    EXPECT_EQ(reader.TextView(11, 20), "");
    EXPECT_EQ(reader.TextView(-3, 20), "");  // the bytes before the start are zero
    EXPECT_EQ(reader.TextView(6, 0), "");
}

TEST(ByteReader, CopyFillsMissingBytesWithZero) {
    const ByteReader reader(kBytes);
    std::vector<std::uint8_t> out(4, 0xAA);
    reader.Copy(9, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 'x', 0, 0}));
    reader.Copy(-2, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 0x34, 0x12}));
    reader.Copy(50, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    // Missing on both sides, and none missing: no byte of the target keeps what it held.
    std::vector<std::uint8_t> wide(16, 0xAA);
    reader.Copy(-2, wide);
    EXPECT_EQ(wide, (std::vector<std::uint8_t>{0, 0, 0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80, 'K', '{',
                                               'l', 0, 'x', 0, 0, 0}));
    std::vector<std::uint8_t> inside(3, 0xAA);
    reader.Copy(6, inside);
    EXPECT_EQ(inside, (std::vector<std::uint8_t>{'K', '{', 'l'}));
}

}  // namespace
