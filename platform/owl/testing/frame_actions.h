// Test seam: what a person does to a frame's menu and to its bars, sent as the window system
// would send it, and what they show. Popups are named by their place on the menu bar, items
// by their command, points by the bar's client coordinates.
#pragma once

#include "platform/owl/point.h"

#include <string>
#include <vector>

class TFrameWindow;
class TGadget;
class TGadgetWindow;

// The popup opens, as a click on its title opens it; closing it lets the next one open.
void OpenPopup(TFrameWindow& frame, int popup);
void ClosePopup(TFrameWindow& frame, int popup);
// The pointer rests on the open popup's item with the command, or on its separator at that
// place among its items.
void HighlightMenuItem(TFrameWindow& frame, unsigned id);
void PointAtSeparator(TFrameWindow& frame, int popup, int place);
// The item with the command is chosen.
void PickMenuItem(TFrameWindow& frame, unsigned id);

// The titles of the menu bar's popups (cp1252), in their order.
std::vector<std::string> PopupTitles(const TFrameWindow& frame);

struct MenuItemShown {
    unsigned Id = 0;   // 0 for a separator
    std::string Text;  // cp1252, as the menu shows it
    bool Enabled = false;
    bool Checked = false;
};
std::vector<MenuItemShown> PopupItems(const TFrameWindow& frame, int popup);

// The pointer moves, the left button goes down or up, the pointer leaves the bar. A move
// while the button is down drags.
void MovePointer(TGadgetWindow& bar, const TPoint& at);
void PressPointer(TGadgetWindow& bar, const TPoint& at);
void ReleasePointer(TGadgetWindow& bar, const TPoint& at);
void PointerLeaves(TGadgetWindow& bar);
// Moves to the middle of the gadget and presses and releases the button there.
void PressGadget(TGadgetWindow& bar, const TGadget& gadget);
TPoint CentreOf(const TGadget& gadget);

// The tooltip the bar shows for the point (cp1252); empty for none. The tip shown before goes
// at once.
std::string TooltipAt(TGadgetWindow& bar, const TPoint& at);
// The tooltip shown once the pointer has rested there as long as the window system waits;
// empty when none shows.
std::string TooltipAfterRest(TGadgetWindow& bar, const TPoint& at);
