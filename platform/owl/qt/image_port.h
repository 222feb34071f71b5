// The backend's images as QPixmaps, and the module's bitmaps and icons as Qt loads them from
// the program's embedded files.
#pragma once

#include "platform/owl/backend/canvas.h"

#include <QIcon>
#include <QPixmap>

#include <memory>

class QSvgRenderer;

// A bitmap, and the drawing of it where there is one: on a screen that scales (200 %, say) the
// drawing is rendered for the screen's pixels, where the bitmap would be blown up blocky.
class QtImage : public owl::ImagePort {
public:
    QtImage(const QPixmap& pixmap, std::shared_ptr<QSvgRenderer> drawing);
    ~QtImage() override;

    TSize Size() const override { return {Pixmap.width(), Pixmap.height()}; }
    // For a device of that many device pixels to a pixel.
    const QPixmap& Picture(qreal devicePixelRatio) const;

private:
    QPixmap Pixmap;
    std::shared_ptr<QSvgRenderer> Drawing;  // null: none
    mutable QPixmap Rendered;               // at the last ratio asked for
};

// A null pixmap or icon when there is no path or its file cannot be read.
QPixmap LoadPixmap(const char* path);
QIcon LoadIcon(const char* path);
