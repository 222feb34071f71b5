// One window message: its number and its two parameter words.
#pragma once

#include "platform/owl/win_types.h"

struct TMessage {
    unsigned Msg = 0;
    TParam1 Param1 = 0;
    TParam2 Param2 = 0;
};
