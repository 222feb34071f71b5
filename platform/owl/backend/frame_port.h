// The backend's frame window, and the bars of gadgets that decorate it.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/decoration_layout.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "platform/owl/size.h"

#include <memory>
#include <optional>
#include <string>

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
    // opens iff the frame's FrameEvents says so.
    virtual void SetMenu(const TMenuResource* menu) = 0;
    // cp1252, as the menu shows it; empty when no item carries the command.
    virtual std::string MenuItemText(unsigned id) const = 0;

    // The window's icons from the module's icon files; null for none. The small one is
    // loaded at SmallIconSize.
    virtual void SetIcons(const char* largePath, const char* smallPath) = 0;
};

// What a frame's port asks of its frame, beside what every window reports (WindowEvents: its
// commands and menu selections come as messages); TFrameWindow answers it.
class FrameEvents {
public:
    // Whether the command can be carried out now: its menu item is enabled, and its key carries
    // it out, iff it can.
    virtual bool IsCommandEnabled(unsigned id) = 0;
    // Whether its menu item shows a check mark: the choice in force.
    virtual bool IsCommandChecked(unsigned id) = 0;

protected:
    ~FrameEvents() = default;
};

std::unique_ptr<FramePort> MakeFramePort(FrameEvents& frame, WindowEvents& events,
                                         WindowPort* parent);

// What a bar's port asks of its bar of gadgets and hands it, beside what every window reports
// (WindowEvents: its paint and its size); TGadgetWindow answers it. Points are in the bar's
// client pixels.
class BarEvents {
public:
    // The size the bar wishes for, which the frame's layout gives it across its edge.
    virtual TSize GetDesiredSize() const = 0;
    // The pointer moved over the bar, left it, pressed and released the left button.
    virtual void MouseMove(const TPoint& point) = 0;
    virtual void MouseLeave() = 0;
    virtual void LButtonDown(const TPoint& point) = 0;
    virtual void LButtonUp(const TPoint& point) = 0;
    // The bounds of the gadget at the point, within which one tooltip stands; nullopt where
    // there is none.
    virtual std::optional<TRect> GadgetBoundsAt(const TPoint& point) const = 0;
    // The tooltip of the gadget at the point, cp1252, made as it is asked for; empty for none.
    virtual std::string TooltipAt(const TPoint& point) = 0;

protected:
    ~BarEvents() = default;
};

// A bar of gadgets, which shows the bar's tooltips whenever the pointer rests on a gadget.
std::unique_ptr<WindowPort> MakeBarPort(BarEvents& bar, WindowEvents& events, WindowPort* parent);

}  // namespace owl
