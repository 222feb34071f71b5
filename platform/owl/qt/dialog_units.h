// The dialog font's base units, as the dialog manager measures them.
#pragma once

#include "platform/owl/dialog_units.h"

class QFont;

// The font's base units in pixels: its average width of the Latin letters, its cell height.
TSize DialogBaseUnits(const QFont& font);
