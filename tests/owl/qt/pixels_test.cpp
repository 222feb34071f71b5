// A plain picture drawn through a paint device context lands one to one, under the origin the
// scroller sets, cut at the surface's edges.
#include "platform/owl/application.h"
#include "platform/owl/paint_dc.h"
#include "platform/owl/qt/qt_canvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Pixels, LandOneToOneUnderTheOrigin) {
    TApplication app;
    constexpr int kWidth = 30, kHeight = 20;
    std::vector<std::uint32_t> bits(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            bits[y * kWidth + x] = 0xFF000000u | static_cast<std::uint32_t>(y << 16 | x << 8 | 7);
    QImage surface(40, 40, QImage::Format_RGB32);
    surface.fill(Qt::white);
    {
        QPainter painter(&surface);
        QtCanvas canvas(painter);
        canvas.SetOrigin({100, 200});
        TPaintDC dc(canvas);
        EXPECT_TRUE(dc.DrawPixels({bits.data(), kWidth, kHeight}, {125, 230}));
        // A part of the picture, 4 x 3 from its column 5, row 2, beside it.
        EXPECT_TRUE(dc.DrawPixels({bits.data() + 2 * kWidth + 5, 4, 3, kWidth}, {100, 200}));
    }
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int px = x - 25, py = y - 30;
            const bool covered = px >= 0 && px < kWidth && py >= 0 && py < kHeight;
            const bool part = x < 4 && y < 3;
            const std::uint32_t expected = part      ? bits[(y + 2) * kWidth + x + 5]
                                           : covered ? bits[py * kWidth + px]
                                                     : 0xFFFFFFFFu;
            EXPECT_EQ(surface.pixel(x, y), expected) << x << ", " << y;
        }
    }
}

}  // namespace
