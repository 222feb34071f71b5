// DrawWindow's commands of the View menu, the zoom steps, and Ctrl with the wheel: the fonts
// rebuilt one step larger or smaller, the lines measured again and the whole view repainted.
// View -> Map is the frame's.
#include "platform/owl/messages.h"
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

// A fine wheel (a touchpad) turns by less than a notch at a time: the turns add up to steps.
void DrawWindow::EvMouseWheel(unsigned modKeys, int zDelta, const TPoint&) {
    if (!(modKeys & owl::MkControl)) {
        WheelTurn = 0;
        DefaultProcessing();
        return;
    }
    WheelTurn += zDelta;
    for (; WheelTurn >= owl::WheelDelta; WheelTurn -= owl::WheelDelta)
        SetZoom(ZoomedIn(Zoom));
    for (; WheelTurn <= -owl::WheelDelta; WheelTurn += owl::WheelDelta)
        SetZoom(ZoomedOut(Zoom));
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
