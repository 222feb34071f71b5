// A bar of gadgets: owns them and its font, tiles them in one direction, paints them, hands
// the pointer to the gadget under it, enables their commands at idle time, and passes hints
// on to the frame's menu-selection tracking.
#pragma once

#include "platform/owl/backend/frame_port.h"
#include "platform/owl/gadget.h"
#include "platform/owl/window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TDC;
class TFont;

class TGadgetWindow : public TWithResponses<TGadgetWindow, TWindow>, private owl::BarEvents {
public:
    static const TResponseTable<TGadgetWindow> Responses;

    enum TTileDirection { Horizontal, Vertical };
    enum TPlacement { Before, After };
    // PressHints: a button's hint shows while it is held down; EnterHints: while the pointer
    // is over it, pressed or not.
    enum THintMode { NoHints = 0, PressHints = 1, EnterHints = 2 };

    // Takes the font; without one the bar uses a default TGadgetWindowFont.
    TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font = nullptr);
    ~TGadgetWindow() override;

    // Takes the gadget. Without a sibling it goes before the first or after the last gadget.
    virtual void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
    std::vector<TGadget*> Gadgets() const;
    TGadget* GadgetWithId(int id) const;
    TGadget* GadgetFromPoint(const TPoint& point) const;

    TTileDirection GetDirection() const { return Direction; }
    const TFont& GetFont() const { return *Font; }
    THintMode GetHintMode() const { return HintMode; }
    void SetHintMode(THintMode mode) { HintMode = mode; }

    // The hint of a command (-1: none) through the parent frame's menu-selection tracking.
    void SetHintCommand(int id);

    // The bar's size: across its direction its largest gadget and margins; along it the sum
    // of its gadgets, or for a horizontal bar whatever width it is given.
    TSize GetDesiredSize() const override;
    // Places the gadgets after a change of their number or size.
    void LayoutSession();
    void InvalidateRect(const TRect& rect);

    void IdleAction() override;

    // Margins around the gadgets and the gap between two of them.
    static constexpr int kMargin = 2;
    static constexpr int kHorizontalGap = 2;

protected:
    std::unique_ptr<owl::WindowPort> MakePort(owl::WindowPort* parent) override;
    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    virtual void PaintGadgets(TDC& dc);
    // The tooltip of the gadget under the pointer, cp1252; empty for none.
    virtual std::string TooltipText(const TGadget& gadget);

    // The gadgets are placed anew in the new size.
    void EvSize(unsigned sizeType, const TSize& clientSize);

private:
    // What the bar's port hands it.
    void MouseMove(const TPoint& point) override;
    void MouseLeave() override;
    void LButtonDown(const TPoint& point) override;
    void LButtonUp(const TPoint& point) override;
    std::optional<TRect> GadgetBoundsAt(const TPoint& point) const override;
    std::string TooltipAt(const TPoint& point) override;

    void TileGadgets(const TRect& area);
    TRect ClientArea() const;

    TTileDirection Direction;
    std::unique_ptr<TFont> Font;
    THintMode HintMode = PressHints;
    std::vector<std::unique_ptr<TGadget>> Owned;
    TSize LaidOutSize;
    TGadget* AtMouse = nullptr;  // the gadget the pointer is over
    TGadget* Capture = nullptr;  // the gadget that took the button press
};
