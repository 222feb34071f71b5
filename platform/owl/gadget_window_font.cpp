// A point size turned into a character height on the screen.
#include "platform/owl/gadget_window_font.h"

#include "platform/owl/mul_div.h"
#include "platform/owl/screen_dc.h"

namespace {
int CharacterHeight(int pointSize) {
    return -owl::MulDiv(pointSize, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72);
}
}  // namespace

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("MS Sans Serif", CharacterHeight(pointSize), 0, 0, 0,
            bold ? owl::FwBold : owl::FwNormal, owl::VariablePitch | owl::FfSwiss, italic) {}
