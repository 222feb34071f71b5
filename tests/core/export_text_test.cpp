// The export's bytes: cp1252 with CR LF by default, UTF-8 with this system's line ends as a choice.
#include "core/export_text.h"

#include "platform/crt/line_end.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(ExportText, TitleThenAnEmptyLineThenTheOtherLines) {
    // An absent title is treated as an empty one: its line end and that of the empty line remain.
    EXPECT_EQ(ExportText({}), "\r\n\r\n");
    EXPECT_EQ(ExportText({"T"}), "T\r\n\r\n");
    EXPECT_EQ(ExportText({"T", "  1: q", " "}), "T\r\n\r\n  1: q\r\n \r\n");
}

TEST(ExportText, LineFeedsInsideALineEndAsEveryLine) {
    // A bare line feed would end the line differently from the rest, so it becomes CR LF as well.
    EXPECT_EQ(ExportText({"T", "a\nb", " "}), "T\r\n\r\na\r\nb\r\n \r\n");
}

TEST(ExportText, BytesStayAsTheyAre) {
    const std::string umlauts = "K\xF6ln N\xFCrnberg \x80\x9F";
    EXPECT_EQ(ExportText({umlauts}), umlauts + "\r\n\r\n");
}

TEST(ExportTextUtf8, TheSameLinesInUtf8WithThisSystemsLineEnds) {
    const std::string end(crt::LineEnd());
    EXPECT_EQ(ExportTextUtf8({}), end + end);
    // \xF6 becomes the two bytes C3 B6 and \x80, the euro sign, the three bytes E2 82 AC.
    EXPECT_EQ(ExportTextUtf8({"T", "  1: K\xF6ln \x80", " "}),
              "T" + end + end + "  1: K\xC3\xB6ln \xE2\x82\xAC" + end + " " + end);
    EXPECT_EQ(ExportTextUtf8({"T", "a\nb"}), "T" + end + end + "a" + end + "b" + end);
    // Only a line feed is replaced; a carriage return is an ordinary character here and stays.
    EXPECT_EQ(ExportTextUtf8({"T\r", "a\rb"}), "T\r" + end + end + "a\rb" + end);
}

}  // namespace
