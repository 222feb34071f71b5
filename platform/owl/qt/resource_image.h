// Bitmaps and icons of a module as Qt loads them from the program's embedded files.
#pragma once

#include "platform/owl/res_id.h"

#include <QIcon>
#include <QPixmap>

class TModule;

// A null pixmap or icon when the module has no such resource or its file cannot be read.
QPixmap LoadBitmapResource(const TModule& module, TResId id);
QIcon LoadIconResource(const TModule& module, TResId id);
