// The Qt widgets of a dialog template's controls: push buttons, static texts, pictures and
// list boxes, placed and styled as their template items say.
#pragma once

#include "platform/owl/size.h"

class QWidget;
class TModule;
struct TDialogItem;

// The control's widget inside the dialog's widget, at the item's place converted with the
// dialog's base units. A picture's bitmap comes from the module.
QWidget* MakeDialogControl(const TDialogItem& item, const TModule* module, const TSize& baseUnits,
                           QWidget* dialog);
