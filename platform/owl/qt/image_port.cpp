// Loading a module's images through Qt's resource system.
#include "platform/owl/qt/image_port.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace {

// Glyphs are drawn on the classic light grey of a button face; it becomes the face of ours.
constexpr QRgb kGlyphFace = qRgb(192, 192, 192);

// The drawing of the image at the path: the file of the same name ending in .svg; null when
// there is none.
std::shared_ptr<QSvgRenderer> LoadDrawing(const char* path) {
    const QFileInfo image(QString::fromUtf8(path));
    const QString drawing = image.path() + u'/' + image.completeBaseName() + QStringLiteral(".svg");
    if (!QFileInfo::exists(drawing))
        return nullptr;
    auto renderer = std::make_shared<QSvgRenderer>(drawing);
    return renderer->isValid() ? renderer : nullptr;
}

}  // namespace

QtImage::QtImage(const QPixmap& pixmap, std::shared_ptr<QSvgRenderer> drawing)
    : Pixmap(pixmap), Drawing(std::move(drawing)) {}

QtImage::~QtImage() = default;

const QPixmap& QtImage::Picture(qreal devicePixelRatio) const {
    if (!Drawing || devicePixelRatio == 1)
        return Pixmap;
    if (Rendered.isNull() || Rendered.devicePixelRatio() != devicePixelRatio) {
        Rendered = QPixmap(Pixmap.size() * devicePixelRatio);
        Rendered.fill(Qt::transparent);
        QPainter painter(&Rendered);
        Drawing->render(&painter);
        painter.end();
        Rendered.setDevicePixelRatio(devicePixelRatio);
    }
    return Rendered;
}

QPixmap LoadPixmap(const char* path) {
    return path ? QPixmap(QString::fromUtf8(path)) : QPixmap();
}

QIcon LoadIcon(const char* path) {
    if (!path)
        return {};
    QIcon icon(QString::fromUtf8(path));
    // QIcon reads its file lazily; an unreadable one shows as an icon without sizes.
    return icon.availableSizes().isEmpty() ? QIcon() : icon;
}

namespace owl {

std::unique_ptr<ImagePort> LoadModuleImage(const char* path, bool faceIsClear) {
    QPixmap image = LoadPixmap(path);
    if (image.isNull())
        return nullptr;
    if (faceIsClear)
        image.setMask(image.createMaskFromColor(kGlyphFace, Qt::MaskInColor));
    return std::make_unique<QtImage>(image, LoadDrawing(path));
}

}  // namespace owl
