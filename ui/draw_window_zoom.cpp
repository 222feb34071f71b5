// DrawWindow's zoom commands: the fonts rebuilt one step larger or smaller, the lines measured
// again and the whole view repainted.
#include "ui/draw_window.h"
#include "ui/zoom.h"

void DrawWindow::CmZoomIn() {
    SetZoom(ZoomedIn(Zoom));
}

void DrawWindow::CmZoomOut() {
    SetZoom(ZoomedOut(Zoom));
}

void DrawWindow::CmZoomReset() {
    SetZoom(kNormalZoom);
}

void DrawWindow::SetZoom(int percent) {
    if (percent == Zoom)
        return;
    Zoom = percent;
    SaveZoom(Zoom);
    MakeFonts();
    DocSizeValid = false;
    if (Scroller)
        UpdateScrollRange();
    Invalidate(true);
}
