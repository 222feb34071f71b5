// The game's "{" and "|" become the cp1252 letters ö and ü; nothing else changes.
#include "core/game_text.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(TranslateGameText, ConvertsOnlyBraceAndBar) {
    std::string text = "a{cd|f}~";
    TranslateGameText(text);
    EXPECT_EQ(text, "a\xF6"
                    "cd\xFC"
                    "f}~");
}

TEST(TranslateGameText, LeavesOtherTextsAlone) {
    std::string text = "Ulm \xF6 [x] \\ 0x7B";
    TranslateGameText(text);
    EXPECT_EQ(text, "Ulm \xF6 [x] \\ 0x7B");
    std::string empty;
    TranslateGameText(empty);
    EXPECT_EQ(empty, "");
}

}  // namespace
