// Bitmaps and icons of a module as Qt loads them from the program's embedded files.
#pragma once

#include <QIcon>
#include <QPixmap>

// A null pixmap or icon when there is no path or its file cannot be read.
QPixmap LoadPixmap(const char* path);
QIcon LoadIcon(const char* path);
