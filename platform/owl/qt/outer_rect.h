// A top-level window placed by its outer rectangle, the window manager's frame included, as
// Win32 places windows: the frame's size is known only once the window manager has framed the
// window, so the window's own size is fitted again then.
#pragma once

class QWidget;

// The window's frame at (x, y) with the outer size given; a window without a frame (no window
// manager) gets that size itself.
void SetOuterRect(QWidget& window, int x, int y, int width, int height);
