// TGadgetWindow: ownership, tiling, painting and pointer dispatch of a bar's gadgets.
#include "platform/owl/gadget_window.h"

#include "platform/owl/backend/frame_port.h"
#include "platform/owl/gadget_window_font.h"
#include "platform/owl/messages.h"

#include <algorithm>

namespace {
// The menu parameter of a hint that a bar asks for: anything but 0, which closes the menu.
constexpr TParam2 kBarHint = 1;
}  // namespace

// Owns a bar's gadgets, tiles them in one direction and routes pointer events and hints between
// the port and the gadgets. Insertion, window setup and size messages all lead to LayoutSession,
// which renews the bounds that hit tests and tooltips rely on. AtMouse and Capture point to
// gadgets held in Owned without owning them: Capture diverts moves from press to release, and
// AtMouse remembers the hovered gadget so that a hint is sent only on a change.
const TResponseTable<TGadgetWindow> TGadgetWindow::Responses = {
    EvSizeEntry<&TGadgetWindow::EvSize>(),
};

TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font)
    : TWithResponses(parent), Direction(direction), Font(font ? font : new TGadgetWindowFont()) {}

TGadgetWindow::~TGadgetWindow() = default;

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    auto position = placement == After ? Owned.end() : Owned.begin();
    if (sibling) {
        position = std::find_if(Owned.begin(), Owned.end(),
                                [&](const auto& owned) { return owned.get() == sibling; });
        // A sibling that is not in this bar leaves the position at the end, so the gadget is
        // appended whatever the placement; the test keeps the iterator from stepping past the end.
        if (position != Owned.end() && placement == After)
            ++position;
    }
    // The new unique_ptr takes over the address, so the gadget must come from new and have no
    // other owner.
    Owned.emplace(position, &gadget);
    gadget.Window = this;
    LayoutSession();
}

std::vector<TGadget*> TGadgetWindow::Gadgets() const {
    std::vector<TGadget*> gadgets;
    for (const auto& gadget : Owned)
        gadgets.push_back(gadget.get());
    return gadgets;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (const auto& gadget : Owned) {
        if (gadget->GetId() == id)
            return gadget.get();
    }
    return nullptr;
}

TGadget* TGadgetWindow::GadgetFromPoint(const TPoint& point) const {
    for (const auto& gadget : Owned) {
        const TRect& b = gadget->GetBounds();
        // The right and bottom edges are excluded, so two gadgets that share an edge never both
        // match; a point in a margin or gap finds none.
        if (point.x >= b.left && point.x < b.right && point.y >= b.top && point.y < b.bottom)
            return gadget.get();
    }
    return nullptr;
}

void TGadgetWindow::SetHintCommand(int id) {
    if (TWindow* parent = GetParent()) {
        if (id < 0)
            parent->SendMessage(owl::WmMenuSelect, MakeParam1(0, owl::kMenuClosed), 0);
        else
            parent->SendMessage(owl::WmMenuSelect, MakeParam1(static_cast<unsigned>(id), 0),
                                kBarHint);
    }
}

TSize TGadgetWindow::GetDesiredSize() const {
    // Horizontal gadgets of 30x16 and 50x20 give 30 + 50 + 2 (gap) + 4 (margins) = 86 along and 20
    // + 4 = 24 across.
    int along = 0;
    int across = 0;
    for (const auto& gadget : Owned) {
        const TSize size = gadget->GetDesiredSize();
        along += Direction == Horizontal ? size.cx : size.cy;
        across = std::max(across, Direction == Horizontal ? size.cy : size.cx);
    }
    // An empty bar is left out because size() is unsigned and size() - 1 would wrap.
    if (Direction == Horizontal && !Owned.empty())
        along += kHorizontalGap * static_cast<int>(Owned.size() - 1);
    along += 2 * kMargin;
    across += 2 * kMargin;
    return Direction == Horizontal ? TSize{along, across} : TSize{across, along};
}

TRect TGadgetWindow::ClientArea() const {
    if (IsWindow())
        return GetClientRect();
    // Before the window exists the desired size stands in for the client area, so gadgets have
    // bounds from their insertion on.
    const TSize size = GetDesiredSize();
    return {0, 0, size.cx, size.cy};
}

void TGadgetWindow::LayoutSession() {
    TileGadgets(ClientArea());
    if (!IsWindow())
        return;
    // The frame lays its decorations out again only when a bar asks for another size.
    const TSize desired = GetDesiredSize();
    if (desired != LaidOutSize) {
        // Recorded before the port is told: should that call resize the bar and come back here,
        // the sizes match and the wish is not announced again.
        LaidOutSize = desired;
        GetPort()->SizeWishChanged();
    }
    GetPort()->Invalidate();
}

// Horizontal: left to right at the bar's full inner height, a wide gadget taking what the
// others leave. Vertical: top to bottom at their own sizes, each centred across the bar.
void TGadgetWindow::TileGadgets(const TRect& area) {
    const int inner =
        Direction == Horizontal ? area.Height() - 2 * kMargin : area.Width() - 2 * kMargin;
    int spare = 0;
    if (Direction == Horizontal) {
        // With an area 200 wide and a desired width of 86, 114 is spare; two wide gadgets get 57
        // each, and a division remainder stays unused at the right. In a bar that is too narrow
        // the spare is 0 and gadgets keep their desired widths, running past the edge.
        spare = std::max(0, area.Width() - GetDesiredSize().cx);
        const auto wide = std::count_if(Owned.begin(), Owned.end(),
                                        [](const auto& gadget) { return gadget->WideAsPossible; });
        spare = wide > 0 ? spare / static_cast<int>(wide) : 0;
    }
    int position = kMargin;
    for (const auto& gadget : Owned) {
        const TSize size = gadget->GetDesiredSize();
        if (Direction == Horizontal) {
            const int width = size.cx + (gadget->WideAsPossible ? spare : 0);
            gadget->Bounds = {position, kMargin, position + width, kMargin + inner};
            position += width + kHorizontalGap;
        } else {
            // With an inner width of 40, a gadget 24 wide starts at 2 + (40 - 24) / 2 = 10.
            const int left = kMargin + (inner - size.cx) / 2;
            gadget->Bounds = {left, position, left + size.cx, position + size.cy};
            position += size.cy;
        }
    }
}

void TGadgetWindow::InvalidateRect(const TRect& rect) {
    if (IsWindow())
        GetPort()->InvalidateRect(rect);
}

void TGadgetWindow::IdleAction() {
    for (const auto& gadget : Owned)
        gadget->CommandEnable();
    TWindow::IdleAction();
}

std::unique_ptr<owl::WindowPort> TGadgetWindow::MakePort(owl::WindowPort* parent) {
    return owl::MakeBarPort(*this, Events(), parent);
}

void TGadgetWindow::SetupWindow() {
    TWindow::SetupWindow();
    // Lays out again now that the client area is the window's own.
    LayoutSession();
}

void TGadgetWindow::EvSize(unsigned sizeType, const TSize& clientSize) {
    TWindow::EvSize(sizeType, clientSize);
    LayoutSession();
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect&) {
    PaintGadgets(dc);
}

void TGadgetWindow::PaintGadgets(TDC& dc) {
    for (const auto& gadget : Owned)
        gadget->Paint(dc);
}

// The hint of EnterHints follows the pointer from one command gadget to the next; gadgets
// without a command (id 0) have none.
void TGadgetWindow::MouseMove(const TPoint& point) {
    // While a gadget holds the press, AtMouse and the hint stay as they were, even over other
    // gadgets.
    if (Capture) {
        Capture->MouseMove(point);
        return;
    }
    TGadget* under = GadgetFromPoint(point);
    if (under == AtMouse)
        return;
    // Read before AtMouse is overwritten. Moving between two command gadgets sends only the new
    // hint; the closing message goes out only when a command gadget is left for none.
    const bool hadHint = AtMouse && AtMouse->GetId() != 0;
    AtMouse = under;
    if (HintMode != EnterHints)
        return;
    if (AtMouse && AtMouse->GetId() != 0)
        SetHintCommand(AtMouse->GetId());
    else if (hadHint)
        SetHintCommand(-1);
}

void TGadgetWindow::MouseLeave() {
    // A leave during a press is ignored here; the MouseMove call in LButtonUp settles AtMouse from
    // the release point.
    if (Capture || !AtMouse)
        return;
    const bool hadHint = AtMouse->GetId() != 0;
    AtMouse = nullptr;
    if (HintMode == EnterHints && hadHint)
        SetHintCommand(-1);
}

void TGadgetWindow::LButtonDown(const TPoint& point) {
    TGadget* under = GadgetFromPoint(point);
    // A disabled gadget never becomes Capture, so the matching release is dropped as well.
    if (!under || !under->GetEnabled())
        return;
    Capture = under;
    under->LButtonDown(point);
}

void TGadgetWindow::LButtonUp(const TPoint& point) {
    TGadget* captured = Capture;
    if (!captured)
        return;
    // Cleared before the calls below, since MouseMove would otherwise hand the point to the
    // released gadget instead of updating AtMouse.
    Capture = nullptr;
    captured->LButtonUp(point);
    MouseMove(point);  // the pointer may have left the gadget while it was held
}

std::optional<TRect> TGadgetWindow::GadgetBoundsAt(const TPoint& point) const {
    const TGadget* gadget = GadgetFromPoint(point);
    return gadget ? std::optional<TRect>(gadget->GetBounds()) : std::nullopt;
}

std::string TGadgetWindow::TooltipAt(const TPoint& point) {
    const TGadget* gadget = GadgetFromPoint(point);
    return gadget ? TooltipText(*gadget) : std::string();
}

std::string TGadgetWindow::TooltipText(const TGadget&) {
    return {};
}
