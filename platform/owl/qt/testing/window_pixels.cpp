// The client widget painted into an image, as it paints itself on the screen.
#include "platform/owl/testing/window_pixels.h"

#include "platform/owl/qt/qt_window.h"
#include "platform/owl/window.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// Grabs a rectangle of the client widget and returns its pixels row by row from the top, each as
// 0xRRGGBB, or nothing when there is no window.
std::vector<std::uint32_t> WindowPixels(TWindow& window, const TRect& rect) {
    if (!window.IsWindow())
        return {};
    const QImage image = QtWidgetsOf(window)
                             ->Client()
                             ->grab(QRect(rect.left, rect.top, rect.Width(), rect.Height()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are fetched singly by scan line. RGB32 keeps 0xFF in the top byte, which the mask
        // removes: 0xFF102030 becomes 0x102030.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}
