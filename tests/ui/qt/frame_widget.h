// The Qt widget of the program's frame, for the tests of what Qt shows of it.
#pragma once

#include "platform/owl/qt/qt_window.h"
#include "platform/owl/window.h"

#include <QWidget>

inline QWidget& FrameWidget(const TWindow& frame) {
    return *QtWidgetsOf(frame)->Outer();
}
