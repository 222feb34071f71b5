// The mark in the quest view's left margin that tells how near a quest's due date is. Each
// kind has a shape of its own as well as a colour, so no one needs to tell the colours apart:
// overdue a triangle, as a warning sign, due soon a diamond, later a round dot.
#pragma once

#include "core/deadline.h"
#include "platform/owl/color.h"
#include "platform/owl/dc.h"
#include "platform/owl/rect.h"

// Draws the mark across the square; its edge in `edge`, the text colour, so that the mark
// stands out on a light background and on a dark one alike.
void DrawDeadlineMark(TDC& dc, core::Deadline deadline, const TRect& square, const TColor& edge);

// The fill colour of each kind: colours that stay apart for the common kinds of colour
// blindness.
TColor DeadlineColor(core::Deadline deadline);
