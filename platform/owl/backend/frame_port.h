// The backend's frame window, and the bars of gadgets that decorate it.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/decoration_layout.h"

#include <memory>
#include <string>

class TFrameWindow;
class TGadgetWindow;
struct TMenuResource;

namespace owl {

// A top-level window with a menu bar above the area that holds the client and the
// decorations, laid out by LayOutDecorations whenever that area or a wished size changes.
class FramePort : public WindowPort {
public:
    virtual void SetClient(WindowPort& client) = 0;
    virtual void AddDecoration(WindowPort& decoration, TLocation location) = 0;

    // The menu bar made from the resource, in place of any before; null takes it away. A
    // chosen item posts WM_COMMAND to the frame; a highlighted item, popup title or separator,
    // and the menu's closing, are sent as WM_MENUSELECT; a popup's items are enabled as it
    // opens iff the frame's IsCommandHandled says so.
    virtual void SetMenu(const TMenuResource* menu) = 0;
    // cp1252, as the menu shows it; empty when no item carries the command.
    virtual std::string MenuItemText(unsigned id) const = 0;

    // The window's icons from the module's icon files; null for none. The small one is
    // loaded at SmallIconSize.
    virtual void SetIcons(const char* largePath, const char* smallPath) = 0;
};

std::unique_ptr<FramePort> MakeFramePort(TFrameWindow& frame, WindowEvents& events,
                                         WindowPort* parent);

// A bar of gadgets: it asks the bar for its size (GetDesiredSize), has it paint its gadgets
// (PaintGadgets), hands it the pointer (MouseMove, MouseLeave, LButtonDown, LButtonUp) and
// shows its tooltips (TooltipText) whenever the pointer rests on a gadget.
std::unique_ptr<WindowPort> MakeBarPort(TGadgetWindow& bar, WindowEvents& events,
                                        WindowPort* parent);

}  // namespace owl
