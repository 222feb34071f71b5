// A pixel surface: a QImage of its own with a painter on it for as long as it lives.
#include "platform/owl/backend/canvas.h"
#include "platform/owl/qt/qt_canvas.h"

#include <QImage>
#include <QPainter>

namespace {

class QtPixelSurface : public owl::PixelSurface {
public:
    QtPixelSurface(int width, int height)
        : Image(width, height, QImage::Format_RGB32), Painter((Image.fill(Qt::black), &Image)),
          Drawing(Painter) {}

    owl::Canvas& Surface() override { return Drawing; }
    TPixels Pixels() override {
        return {reinterpret_cast<const std::uint32_t*>(Image.constBits()), Image.width(),
                Image.height()};
    }

private:
    QImage Image;
    QPainter Painter;
    QtCanvas Drawing;
};

}  // namespace

namespace owl {

std::unique_ptr<PixelSurface> MakePixelSurface(int width, int height) {
    return std::make_unique<QtPixelSurface>(width, height);
}

}  // namespace owl
