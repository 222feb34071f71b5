// Text widths summed from the characters and their pairs come out as shaping the whole text
// gives them, in the view's fonts and others, kerned pairs and controls included.
#include "platform/owl/application.h"
#include "platform/owl/font.h"
#include "platform/owl/qt/font_port.h"
#include "platform/owl/qt/text.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kTexts = {
    "",
    " ",
    "Quests for DKSAVE3.SAV: Br|der vom Rhein N\xFCrnberg 1404/2/27 hour 11",
    "  1: Return Stolen Chalice to Hanseatic League at Kassel by 1404/06/05 ",
    "  2: Get Crystal Orb from Kloster Adlerau (N of Mainz, W of Frankfurt) [from 1404/01/15]",
    "     Deliver to Fugger at Minden",
    "123: Raubritter Quest - go to - Burg H\xF6henfels (NE of G\xF6ttingen, SW of L\xFC"
    "beck) by 1405/07/07 ",
    "AVATAR To Ya Wa LT P. F, Y; r. y, \"A\" 'T'",  // pairs that fonts kern
    "fifth flask office waffle ffi ffl",            // pairs that fonts may join
    "\x80 \x8A\x8C\x9A\x9F \xA0\xA9\xC4\xD6\xDC\xDF\xE9\xFF",
    // Controls, the soft hyphen and the unassigned bytes are shaped whole.
    "tab\there",
    "line\nfeed",
    "soft\xADhyphen",
    "unassigned\x81\x8D\x8F\x90\x9D bytes",
    // Long texts are summed in runs: pairs first met and controls in a later run.
    std::string(300, 'x') + "AVATAR Wo" + std::string(300, 'o') + "\xC4\xD6",
    std::string(700, 'y') + "\tz" + std::string(20, 'y'),
};

struct FontCase {
    const char* face;
    int height;
    int weight;
    std::uint8_t pitchAndFamily;
    bool underline;
};

TEST(TextWidth, SumsAsShapingTheWholeTextGives) {
    TApplication app;
    const std::vector<FontCase> fonts = {
        {"Times New Roman", -12, owl::FwNormal, owl::FfRoman | owl::VariablePitch, false},
        {"Arial", -12, owl::FwBold, owl::FfSwiss | owl::VariablePitch, true},
        {"Times New Roman", -30, owl::FwNormal, owl::FfRoman | owl::VariablePitch, false},
        {"MS Sans Serif", -11, owl::FwNormal, 0, false},
    };
    for (const FontCase& c : fonts) {
        const TFont font(c.face, c.height, 0, 0, 0, c.weight, c.pitchAndFamily, false, c.underline);
        const QFontMetrics shaped(QtFontOf(font));
        for (const std::string& text : kTexts)
            EXPECT_EQ(font.Port().TextWidth(text), shaped.horizontalAdvance(FromCp1252(text)))
                << c.face << " " << c.height << ": " << text;
        // Measured again from what the first texts left behind.
        for (const std::string& text : kTexts)
            EXPECT_EQ(font.Port().TextWidth(text), shaped.horizontalAdvance(FromCp1252(text)))
                << c.face << " " << c.height << ": " << text;
    }
}

}  // namespace
