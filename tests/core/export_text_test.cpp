#include "core/export_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportText, TitleThenAnEmptyLineThenTheOtherLines) {
    EXPECT_EQ(ExportText({}), "\r\n\r\n");
    EXPECT_EQ(ExportText({"T"}), "T\r\n\r\n");
    EXPECT_EQ(ExportText({"T", "  1: q", " "}), "T\r\n\r\n  1: q\r\n \r\n");
}

TEST(ExportText, LineFeedsInsideALineEndAsEveryLine) {
    EXPECT_EQ(ExportText({"T", "a\nb", " "}), "T\r\n\r\na\r\nb\r\n \r\n");
}

TEST(ExportText, BytesStayAsTheyAre) {
    const std::string umlauts = "K\xF6ln N\xFCrnberg \x80\x9F";
    EXPECT_EQ(ExportText({umlauts}), umlauts + "\r\n\r\n");
}

}  // namespace
