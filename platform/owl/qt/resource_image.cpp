// Loading a module's images through Qt's resource system.
#include "platform/owl/qt/resource_image.h"

#include "platform/owl/module.h"

#include <QString>

QPixmap LoadBitmapResource(const TModule& module, TResId id) {
    const char* path = module.BitmapPath(id);
    return path ? QPixmap(QString::fromUtf8(path)) : QPixmap();
}

QIcon LoadIconResource(const TModule& module, TResId id) {
    const char* path = module.IconPath(id);
    if (!path)
        return {};
    QIcon icon(QString::fromUtf8(path));
    // QIcon reads its file lazily; an unreadable one shows as an icon without sizes.
    return icon.availableSizes().isEmpty() ? QIcon() : icon;
}
