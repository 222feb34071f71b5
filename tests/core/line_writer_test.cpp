// The line writer: decimals exactly as printf gives them, and lines longer than expected.
#include "core/line_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

std::string Printf(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(LineWriter, DecimalsAreWhatPrintfGives) {
    const struct {
        int width;
        char fill;
        const char* format;
    } fields[] = {{0, ' ', "%d"}, {2, '0', "%02d"}, {3, ' ', "%3d"}, {4, ' ', "%4d"}};
    const int values[] = {0,     1,     9,  10, 99,  100, 999,  1000,   1404,    9999,
                          10000, 32767, -1, -9, -10, -99, -100, -32768, INT_MAX, INT_MIN};
    for (const auto& field : fields) {
        for (const int value : values) {
            LineWriter line(4);
            line.AppendDecimal(value, field.width, field.fill);
            EXPECT_EQ(std::move(line).Finish(), Printf(field.format, value))
                << field.format << " " << value;
        }
    }
}

TEST(LineWriter, KeepsEveryPieceOfALineLongerThanExpected) {
    LineWriter line(3);
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        line.Append("ab");
        line.Append('/');
        line.AppendDecimal(i, 3);
        expected += "ab/" + Printf("%3d", i);
    }
    EXPECT_EQ(std::move(line).Finish(), expected);
}

TEST(LineWriter, LastPiecesCanBeChangedInPlaceAndNothingIsLeftOver) {
    LineWriter line(64);
    line.Append("Ulm");
    line.Append(" K{ln");
    for (char& c : line.Last(4))
        if (c == '{')
            c = 'o';
    EXPECT_EQ(std::move(line).Finish(), "Ulm Koln");
    EXPECT_EQ(LineWriter(16).Finish(), "");
}

} // namespace
