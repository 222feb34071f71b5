// A quest's mark as the list's margin and the map draw it: the shape and the fill of its kind,
// which the core keeps (core/quest_mark.h), over a square of any size.
#pragma once

#include "core/quest_mark.h"
#include "platform/owl/color.h"
#include "platform/owl/dc.h"
#include "platform/owl/rect.h"

// Draws the mark across the square; its edge in `edge`: the text colour in the list, so that
// the mark stands out on a light background and on a dark one alike.
void DrawQuestMark(TDC& dc, core::MarkKind kind, const TRect& square, const TColor& edge);

TColor QuestMarkColor(core::MarkKind kind);
