// Loading a module's images through Qt's resource system.
#include "platform/owl/qt/resource_image.h"

#include <QString>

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
