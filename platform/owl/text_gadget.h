// A text field of a bar, as wide as a number of average characters of its font.
#pragma once

#include "platform/owl/gadget.h"

#include <string>

class TFont;

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right };

    // Without a font of its own the gadget uses its bar's.
    explicit TTextGadget(int id = 0, TBorderStyle borderStyle = Recessed, TAlign align = Left,
                         unsigned numChars = 10, const char* text = nullptr, TFont* font = nullptr);

    // UTF-8, so that a path shows as the file system spells it; null clears the field.
    void SetText(const char* text);
    const std::string& GetText() const { return Text; }
    TAlign GetAlign() const { return Align; }
    unsigned GetNumChars() const { return NumChars; }
    TFont* GetFont() const { return Font; }

    TSize GetDesiredSize() const override;
    void Paint(TDC& dc) const override;

    // Room between the border and the text.
    static constexpr int kTextMargin = 2;

private:
    TAlign Align;
    unsigned NumChars;
    std::string Text;
    TFont* Font;
};
