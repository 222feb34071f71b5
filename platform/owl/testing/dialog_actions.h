// Test seam: what a person does to a shown dialog, sent as the same Qt events, and what the
// dialog shows. Controls are named by their template id, or by their place in the template.
#pragma once

#include "platform/owl/rect.h"
#include "platform/owl/size.h"

#include <cstddef>
#include <string>
#include <vector>

class TDialog;

void ClickButton(TDialog& dialog, int id);
void ClickListLine(TDialog& dialog, int listId, int index);
void DoubleClickListLine(TDialog& dialog, int listId, int index);
// Pressed where the keyboard focus is, as keys are (VK_ESCAPE, VK_RETURN).
void PressDialogKey(TDialog& dialog, unsigned virtualKey);
void ClickCloseBox(TDialog& dialog);

bool IsShown(const TDialog& dialog);
std::vector<std::string> ListLines(const TDialog& dialog, int listId);  // cp1252
int SelectedLine(const TDialog& dialog, int listId);                    // -1: none
int FocusedControl(const TDialog& dialog);  // its template id; 0: none has the focus
// How far the list scrolls sideways, in pixels; 0 when every line fits, -1 when a line that
// does not fit is shortened instead.
int SidewaysRange(const TDialog& dialog, int listId);
// The dialog's client size, and a control's place in it, in pixels.
TSize ClientSize(const TDialog& dialog);
TRect ControlRect(const TDialog& dialog, std::size_t item);
std::string ControlText(const TDialog& dialog, std::size_t item);  // cp1252
