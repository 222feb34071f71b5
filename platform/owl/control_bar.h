// The tool bar: a bar of buttons whose tooltips are made, when asked for, from the text of
// the frame's menu item that carries the same command.
#pragma once

#include "platform/owl/gadget_window.h"

#include <string>
#include <string_view>

class TControlBar : public TGadgetWindow {
public:
    // Takes the font; tooltips are on.
    TControlBar(TWindow* parent, TTileDirection direction = Horizontal, TFont* font = nullptr);

protected:
    std::string TooltipText(const TGadget& gadget) override;
};

// A menu item's text as a tooltip: cut at the first tab, every full stop at its end removed,
// then its first "&" removed.
std::string TooltipFromMenuText(std::string_view menuText);
