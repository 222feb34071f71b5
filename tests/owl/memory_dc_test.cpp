// A memory device context draws into pixels of its own, black at first: shapes, text in its
// colour within the text's cell, and pictures, read back pixel by pixel.
#include "platform/owl/application.h"
#include "platform/owl/font.h"
#include "platform/owl/memory_dc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::uint32_t At(const TPixels& pixels, int x, int y) {
    return pixels.Bits[y * pixels.RowStep() + x] & 0xFFFFFF;
}

TEST(MemoryDC, DrawsShapesTextAndPicturesIntoItsOwnPixels) {
    TApplication app;
    TMemoryDC dc(60, 40);
    TPixels pixels = dc.GetPixels();
    ASSERT_EQ(pixels.Width, 60);
    ASSERT_EQ(pixels.Height, 40);
    EXPECT_EQ(At(pixels, 30, 20), 0u) << "black at first";

    const std::array<TPoint, 4> square{TPoint{2, 2}, TPoint{12, 2}, TPoint{12, 12}, TPoint{2, 12}};
    EXPECT_TRUE(dc.Polygon(square, {0, 0, 255}, {0, 0, 255}));
    const std::vector<std::uint32_t> picture(5 * 4, 0xFF00FF00u);
    EXPECT_TRUE(dc.DrawPixels({picture.data(), 5, 4}, {50, 30}));
    const TFont font("Arial", -12);
    dc.SelectObject(font);
    dc.SetTextColor({255, 0, 0});
    const TSize cell = dc.GetTextExtent("MW");
    EXPECT_TRUE(dc.TextOut(20, 5, "MW"));
    dc.RestoreFont();

    pixels = dc.GetPixels();
    EXPECT_EQ(At(pixels, 7, 7), 0x0000FFu);
    EXPECT_EQ(At(pixels, 52, 31), 0x00FF00u);
    EXPECT_EQ(At(pixels, 49, 31), 0u);
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const std::uint32_t pixel = At(pixels, x, y);
            if ((pixel & 0xFF0000) == 0 || (pixel & 0xFFFF) != 0)
                continue;
            ++red;
            // A glyph may reach a pixel or two past its advance.
            EXPECT_TRUE(x >= 18 && x < 22 + cell.cx && y >= 5 && y < 5 + cell.cy)
                << "outside the text's cell: " << x << ", " << y;
        }
    EXPECT_GT(red, 10);
}

}  // namespace
