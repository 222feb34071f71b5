// The backend's images as QPixmaps, and the module's bitmaps and icons as Qt loads them from
// the program's embedded files.
#pragma once

#include "platform/owl/backend/canvas.h"

#include <QIcon>
#include <QPixmap>

class QtImage : public owl::ImagePort {
public:
    explicit QtImage(const QPixmap& pixmap) : Pixmap(pixmap) {}

    TSize Size() const override { return {Pixmap.width(), Pixmap.height()}; }
    const QPixmap& Picture() const { return Pixmap; }

private:
    QPixmap Pixmap;
};

// A null pixmap or icon when there is no path or its file cannot be read.
QPixmap LoadPixmap(const char* path);
QIcon LoadIcon(const char* path);
