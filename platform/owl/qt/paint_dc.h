// The device context that Paint receives: draws on the window through a QPainter.
#pragma once

#include "platform/owl/dc.h"

class QPainter;

class TPaintDC : public TDC {
public:
    explicit TPaintDC(QPainter& painter) : Painter(painter) {}

    bool TextOut(int x, int y, std::string_view text) override;

private:
    QPainter& Painter;
};
