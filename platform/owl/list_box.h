// A list box of a dialog: lines of text in the order they are added, one selected at most.
#pragma once

#include "platform/owl/control.h"

namespace owl {

// The result of a list-box operation that failed, as Win32 gives it.
constexpr int LbErr = -1;

// What a list box of style LBS_NOTIFY tells its dialog in the high word of WM_COMMAND's first
// parameter: a line was double-clicked.
constexpr unsigned LbnDblClk = 2;

}  // namespace owl

class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

    // Appends a line (cp1252); its index, or LB_ERR.
    int AddString(const char* text);
    // Selects the line; an index outside the list clears the selection and gives LB_ERR.
    int SetSelIndex(int index);
    // Copies at most maxChars characters of the selected line into the buffer, which must
    // hold maxChars + 1, and ends them with a zero; the number copied, or LB_ERR when no line
    // is selected.
    int GetSelString(char* text, int maxChars) const;
    int GetCount() const;  // LB_ERR before the window exists
};
