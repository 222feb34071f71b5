// The bars' font: "MS Sans Serif" at a point size, never smaller than that bitmap face's
// smallest size of 8 points; other faces take any size.
#include "platform/owl/application.h"
#include "platform/owl/gadget_window_font.h"
#include "platform/owl/mul_div.h"
#include "platform/owl/qt/font_port.h"
#include "platform/owl/screen_dc.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

class BarFontTest : public testing::Test {
protected:
    int Pixels(int points) const {
        return owl::MulDiv(points, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72);
    }

    TApplication app;
};

TEST_F(BarFontTest, AsksForTheCharacterHeightOfItsPoints) {
    const TGadgetWindowFont font(10, true, true);
    const TLogFont& asked = font.GetLogFont();
    EXPECT_EQ(asked.FaceName, "MS Sans Serif");
    EXPECT_EQ(asked.Height, -Pixels(10));
    EXPECT_EQ(asked.Weight, owl::FwBold);
    EXPECT_TRUE(asked.Italic);
    EXPECT_EQ(QtFontOf(font).pixelSize(), Pixels(10));
    EXPECT_TRUE(QtFontOf(font).bold());
}

TEST_F(BarFontTest, MsSansSerifBelowEightPointsComesOutAtEight) {
    const TGadgetWindowFont small;  // 6 points
    EXPECT_EQ(small.GetLogFont().Height, -Pixels(6)) << "asked as given";
    EXPECT_EQ(QtFontOf(small).pixelSize(), Pixels(8));
    const TFont otherCase("ms sans serif", -3);
    EXPECT_EQ(QtFontOf(otherCase).pixelSize(), Pixels(8));
    const TFont otherFace("Arial", -Pixels(6));
    EXPECT_EQ(QtFontOf(otherFace).pixelSize(), Pixels(6));
}

}  // namespace
