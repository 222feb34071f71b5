// The quest view's zoom: the size of its fonts in percent of their 9 points, in fixed steps.
#pragma once

inline constexpr int kNormalZoom = 100;

// The next step up or down; the largest and smallest steps stay. A size between steps goes to
// the nearest step in that direction.
int ZoomedIn(int percent);
int ZoomedOut(int percent);

// A size the view shows: one of the steps.
bool IsZoomStep(int percent);

// The zoom kept in the user's settings from the last run; the normal size when none is kept,
// or what is kept is no step.
int SavedZoom();
// Kept for the next run; a settings file that cannot be written only loses the choice.
void SaveZoom(int percent);
