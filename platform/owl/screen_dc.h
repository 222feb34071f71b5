// The device context of the whole screen: for its resolution and for measuring text.
#pragma once

#include "platform/owl/dc.h"

class TScreenDC : public TDC {
public:
    TScreenDC() = default;
};
