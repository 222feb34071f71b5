// TTextGadget: keeps its text for the bar that shows it.
#include "platform/owl/text_gadget.h"

TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, unsigned numChars,
                         const char* text, TFont* font)
    : TGadget(id, borderStyle), Align(align), NumChars(numChars), Text(text ? text : ""),
      Font(font) {}

void TTextGadget::SetText(const char* text) {
    Text = text ? text : "";
}
