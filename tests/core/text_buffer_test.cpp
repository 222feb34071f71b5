// The text buffer, its cursor and the text store: decimals exactly as printf gives them, pieces
// of every length copied exactly, texts far longer than the first room, and kept texts that
// never move.
#include "core/text_buffer.h"

#include "core/text_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace core;

namespace {

std::string Printf(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(TextBuffer, DecimalsAreWhatPrintfGives) {
    const struct {
        int width;
        char fill;
        const char* format;
    } fields[] = {{0, ' ', "%d"}, {2, '0', "%02d"}, {3, ' ', "%3d"}, {4, ' ', "%4d"}};
    const int values[] = {0,     1,     9,  10, 99,  100, 999,  1000,   1404,    9999,
                          10000, 32767, -1, -9, -10, -99, -100, -32768, INT_MAX, INT_MIN};
    for (const auto& field : fields) {
        for (const int value : values) {
            TextBuffer text;
            text.AppendDecimal(value, field.width, field.fill);
            EXPECT_EQ(text.Finish(), Printf(field.format, value)) << field.format << " " << value;
        }
    }
}

// Each length on both sides of the copies' widths, at every position of the room, so that a
// copy that took a byte too many or too few, before or behind, would show.
TEST(TextBuffer, PiecesOfEveryLengthComeOutExactly) {
    std::string source;
    for (int i = 0; i < 100; ++i)
        source += static_cast<char>('A' + i % 26);
    for (std::size_t length = 0; length <= 70; ++length) {
        TextBuffer text;
        std::string expected;
        for (std::size_t start = 0; start < 30; ++start) {
            const std::string_view piece = std::string_view(source).substr(start, length);
            text.Append(piece);
            text.Append('|');
            expected += std::string(piece) + '|';
        }
        EXPECT_EQ(text.Finish(), expected) << length;
    }
}

TEST(TextBuffer, GrowsForAnyLengthAndStartsAgainWhenCleared) {
    TextBuffer text;
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        text.Append("ab");
        text.AppendDecimal(i, 5);
        expected += "ab" + Printf("%5d", i);
    }
    const std::string large(100000, 'x');
    text.Append(large);
    expected += large;
    text.AppendDecimal(-7, 300, '0');
    expected += "-" + std::string(298, '0') + "7";
    EXPECT_EQ(text.Finish(), expected);
    EXPECT_EQ(text.Part(2, 5), "    0");

    text.Clear();
    EXPECT_TRUE(text.Empty());
    text.Append("Ulm");
    EXPECT_EQ(text.Finish(), "Ulm");
    EXPECT_EQ(TextBuffer().Finish(), "");
}

// A cursor puts pieces, characters and the bytes of words where the buffer's text ends, grows
// the buffer as it goes, and leaves the buffer its new size.
TEST(TextCursor, PutsWhereTheTextEndsAndGrowsTheBuffer) {
    TextBuffer text;
    text.Append("ab");
    std::string expected = "ab";
    {
        TextCursor cursor(text);
        const std::uint64_t word = 0x3837363534333231;  // "12345678", the lowest byte first
        for (int i = 0; i < 500; ++i) {
            cursor.Put("xyz");
            cursor.Put('-');
            cursor.PutBytes<1>(word);
            cursor.PutBytes<3>(word);
            cursor.PutBytes<5>(word);
            cursor.PutBytes<8>(word);
            expected += "xyz-112312345"
                        "12345678";
        }
        EXPECT_EQ(cursor.Size(), expected.size());
    }
    EXPECT_EQ(text.Finish(), expected);
    text.Append('!');
    EXPECT_EQ(text.Finish(), expected + "!");
}

// Texts kept in a store stay where their views point while more are kept, a block's worth and
// far more, and each is written in the store's format.
TEST(TextStore, KeptTextsStayWhereTheirViewsPoint) {
    const TextFormat marked("", [](unsigned char c) { return "<" + std::to_string(c) + ">"; });
    TextStore store;
    std::vector<std::string_view> kept;
    std::vector<std::string> expected;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = "Place " + std::to_string(i) + (i % 7 == 0 ? "\xF6" : "");
        kept.push_back(store.Keep(marked, text));
        expected.push_back("Place " + std::to_string(i) + (i % 7 == 0 ? "<246>" : ""));
    }
    const std::string large(10000, 'x');
    kept.push_back(store.Keep(marked, large));
    expected.push_back(large);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], expected[i]) << i;
    store.Clear();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.Keep(marked, "Ulm"), "Ulm");
}

}  // namespace
