// A text field of a bar, as wide as a number of average characters.
#pragma once

#include "platform/owl/gadget.h"

#include <string>

class TFont;

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right };

    explicit TTextGadget(int id = 0, TBorderStyle borderStyle = Recessed, TAlign align = Left,
                         unsigned numChars = 10, const char* text = nullptr,
                         TFont* font = nullptr);

    // Null clears the field.
    void SetText(const char* text);
    const std::string& GetText() const { return Text; }
    TAlign GetAlign() const { return Align; }
    unsigned GetNumChars() const { return NumChars; }
    TFont* GetFont() const { return Font; }

private:
    TAlign Align;
    unsigned NumChars;
    std::string Text;
    TFont* Font;
};
