// TControlBar: tooltips from the parent frame's current menu.
#include "platform/owl/control_bar.h"

#include "platform/owl/frame_window.h"

// Turns a gadget's id into a tooltip by trimming the parent frame's menu text for the same
// command.
TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font)
    : TGadgetWindow(parent, direction, font) {}

std::string TControlBar::TooltipText(const TGadget& gadget) {
    const auto* frame = dynamic_cast<const TFrameWindow*>(GetParent());
    if (!frame || gadget.GetId() <= 0)
        return {};
    return TooltipFromMenuText(frame->GetMenuItemText(static_cast<unsigned>(gadget.GetId())));
}

std::string TooltipFromMenuText(std::string_view menuText) {
    // Without a tab, find returns npos and substr keeps the whole text.
    std::string text(menuText.substr(0, menuText.find('\t')));
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    // Only one ampersand goes, so "Save && Exit" becomes "Save & Exit".
    if (const auto ampersand = text.find('&'); ampersand != std::string::npos)
        text.erase(ampersand, 1);
    return text;
}
