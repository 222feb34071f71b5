// The font of a bar's gadgets: "MS Sans Serif" at a size in points, bold or italic as asked.
#pragma once

#include "platform/owl/font.h"

class TGadgetWindowFont : public TFont {
public:
    explicit TGadgetWindowFont(int pointSize = 6, bool bold = false, bool italic = false);
};
