// The status bar: its message area, the gadgets inserted behind it (each given the bar's
// border style), and the hint display, which covers the whole bar while a hint is shown.
#pragma once

#include "platform/owl/gadget_window.h"
#include "platform/owl/text_gadget.h"

#include <optional>
#include <string>

namespace owl {

// The id of the message area that every status bar brings.
constexpr int IdgMessage = -2;

}  // namespace owl

class TStatusBar : public TGadgetWindow {
public:
    // Mode indicators (Caps Lock and the like) are asked for by bits; the program asks
    // for none, and the layer has none to offer: the bits are passed over.
    TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
               unsigned modeIndicators = 0, TFont* font = nullptr);

    // Behind the last gadget, with the bar's border style.
    void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr) override;

    TTextGadget& GetMessageGadget() const { return *Message; }
    TGadget::TBorderStyle GetBorderStyle() const { return BorderStyle; }

    // A text (cp1252, empty for a blank bar) drawn across the whole bar over its gadgets;
    // null ends the hint and shows the gadgets again.
    void SetHintText(const char* text);
    bool IsHintShown() const { return Hint.has_value(); }
    const std::string& GetHintText() const;

protected:
    void PaintGadgets(TDC& dc) override;

private:
    TGadget::TBorderStyle BorderStyle;
    TTextGadget* Message;
    std::optional<std::string> Hint;
};
