// The actions on a bar's gadgets that every backend's pointer actions make up.
#include "platform/owl/gadget.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/testing/frame_actions.h"

void PressGadget(TGadgetWindow& bar, const TGadget& gadget) {
    const TPoint centre = CentreOf(gadget);
    MovePointer(bar, centre);
    PressPointer(bar, centre);
    ReleasePointer(bar, centre);
}

TPoint CentreOf(const TGadget& gadget) {
    const TRect& b = gadget.GetBounds();
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}
