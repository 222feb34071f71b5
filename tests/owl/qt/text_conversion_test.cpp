// Text crossing into Qt and back through the code page 1252 table: every byte, and the rest.
#include "platform/owl/qt/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesTheTripThroughQt) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const QString unicode = FromCp1252(all);
    EXPECT_EQ(unicode.size(), 255);
    EXPECT_EQ(ToCp1252(unicode), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ToCp1252(QString::fromUtf8("K\xC3\xB6ln \xF0\x9F\x98\x80")), "K\xF6ln ?");
}

TEST(Cp1252, GameTextWithGermanLettersReadsRightInQt) {
    EXPECT_EQ(FromCp1252("M\xFCnchen, K\xF6ln"), QString::fromUtf8("München, Köln"));
}

}  // namespace
