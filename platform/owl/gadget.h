// A field of a bar (status bar, tool bar): its id, border, place in the bar, and what it does
// with the pointer. The bar owns its gadgets, lays them out and paints them.
#pragma once

#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "platform/owl/size.h"

class TDC;
class TGadgetWindow;

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    explicit TGadget(int id = 0, TBorderStyle borderStyle = None);
    virtual ~TGadget() = default;
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return Id; }
    TBorderStyle GetBorderStyle() const { return BorderStyle; }
    void SetBorderStyle(TBorderStyle borderStyle);
    // The width of one border line, times the lines the style draws.
    int BorderWidth() const;

    bool GetEnabled() const { return Enabled; }
    void SetEnabled(bool enabled);

    // A gadget that is as wide as possible takes the width that the others of a horizontal
    // bar leave.
    bool WideAsPossible = false;

    // Null until the gadget is inserted into a bar.
    TGadgetWindow* GetGadgetWindow() const { return Window; }
    // In the bar's client coordinates; set by the bar's layout.
    const TRect& GetBounds() const { return Bounds; }

    // The size the gadget asks for, border included.
    virtual TSize GetDesiredSize() const;
    virtual void Paint(TDC& dc) const;

    // Pointer events, in the bar's coordinates: the press goes to the gadget under the
    // pointer, which then takes every move until the release.
    virtual void MouseMove(const TPoint&) {}
    virtual void LButtonDown(const TPoint&) {}
    virtual void LButtonUp(const TPoint&) {}
    // Asked at idle time whether the gadget's command can be carried out.
    virtual void CommandEnable() {}

    // Repaints the gadget in its bar.
    void Invalidate() const;

protected:
    // The bounds less the border.
    TRect InnerRect() const;
    void PaintBorder(TDC& dc) const;

private:
    friend class TGadgetWindow;

    int Id;
    TBorderStyle BorderStyle;
    bool Enabled = true;
    TGadgetWindow* Window = nullptr;
    TRect Bounds;
};
