// The line writer: decimals exactly as printf gives them, and lines longer than expected.
#include "core/line_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// The longest result of the formats used here is INT_MIN with 11 characters, so 32 bytes leave
// room for the ending zero.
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
    // The values lie on both sides of each width's limit, such as 99 and 100 for "%02d". INT_MIN
    // is the special one: its positive counterpart doesn't fit an int.
    const int values[] = {0,     1,     9,  10, 99,  100, 999,  1000,   1404,    9999,
                          10000, 32767, -1, -9, -10, -99, -100, -32768, INT_MAX, INT_MIN};
    for (const auto& field : fields) {
        for (const int value : values) {
            LineWriter line;
            line.AppendDecimal(value, field.width, field.fill);
            EXPECT_EQ(line.Finish(), Printf(field.format, value)) << field.format << " " << value;
        }
    }
}

// Past the writer's own buffer, in many small pieces and in one piece larger than all of it.
TEST(LineWriter, KeepsEveryPieceOfALineLongerThanAnyFixedFormat) {
    LineWriter line;
    std::string expected;
    // Each round adds six characters, "ab/" and a number three wide, which makes 1200 before the
    // large piece.
    for (int i = 0; i < 200; ++i) {
        line.Append("ab");
        line.Append('/');
        line.AppendDecimal(i, 3);
        expected += "ab/" + Printf("%3d", i);
    }
    const std::string large(5000, 'x');
    line.Append(large);
    expected += large;
    // The sign counts towards the width and stands before the zeros: -7 in four places is "-007".
    line.AppendDecimal(-7, 4, '0');
    expected += "-007";
    EXPECT_EQ(line.Finish(), expected);
}

TEST(LineWriter, ExtendedRoomIsWrittenInPlaceAndNothingElseComesOut) {
    LineWriter line;
    line.Append("Ulm ");
    // Extend already counts the four characters as part of the line, so filling the room is enough
    // and no Append follows.
    const auto room = line.Extend(4);
    std::copy_n("Koln", 4, room.begin());
    EXPECT_EQ(line.Finish(), "Ulm Koln");
    EXPECT_EQ(LineWriter().Finish(), "");
}

}  // namespace
