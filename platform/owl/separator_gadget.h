// A gap between the gadgets of a bar.
#pragma once

#include "platform/owl/gadget.h"

class TSeparatorGadget : public TGadget {
public:
    // Size 0 is the default: twice the system's sizing-border width in both directions.
    explicit TSeparatorGadget(int size = 0, int id = 0);

    TSize GetDesiredSize() const override { return {Size, Size}; }
    void Paint(TDC&) const override {}

private:
    int Size;
};
