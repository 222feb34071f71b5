// Loading a module's images through Qt's resource system.
#include "platform/owl/qt/image_port.h"

#include <QBitmap>
#include <QString>

namespace {
// Glyphs are drawn on the classic light grey of a button face; it becomes the face of ours.
constexpr QRgb kGlyphFace = qRgb(192, 192, 192);
}  // namespace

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

std::unique_ptr<ImagePort> LoadImage(const char* path, bool faceIsClear) {
    QPixmap image = LoadPixmap(path);
    if (image.isNull())
        return nullptr;
    if (faceIsClear)
        image.setMask(image.createMaskFromColor(kGlyphFace, Qt::MaskInColor));
    return std::make_unique<QtImage>(image);
}

}  // namespace owl
