// The main frame of a program: a frame window with bars at its edges, laid out in the order
// they are inserted, and, with menu-selection tracking on, the hints of highlighted menu
// items and of tool-bar buttons in its status bar.
#pragma once

#include "platform/owl/decoration_layout.h"
#include "platform/owl/frame_window.h"

#include <string>
#include <utility>
#include <vector>

class TStatusBar;

class TDecoratedFrame : public TWithResponses<TDecoratedFrame, TFrameWindow> {
public:
    static const TResponseTable<TDecoratedFrame> Responses;

    static constexpr TLocation Top = TLocation::Top;
    static constexpr TLocation Left = TLocation::Left;
    static constexpr TLocation Bottom = TLocation::Bottom;
    static constexpr TLocation Right = TLocation::Right;

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                    bool trackMenuSelection = false);

    bool TracksMenuSelection() const { return TrackMenuSelection; }

    // The decoration becomes the frame's child and takes a strip along the edge of what the
    // decorations inserted before it left.
    void Insert(TWindow& decoration, TLocation location = Top);
    const std::vector<std::pair<TWindow*, TLocation>>& GetDecorations() const {
        return Decorations;
    }
    // The first status bar among the decorations; null if there is none.
    TStatusBar* GetStatusBar() const;

    // The hint of a command: its string-table entry up to the first line feed (cp1252),
    // empty when the module has none.
    std::string GetHintText(unsigned id) const;

protected:
    void SetupWindow() override;

    void EvMenuSelect(unsigned menuItemId, unsigned flags, TParam2 menu);

private:
    bool TrackMenuSelection;
    std::vector<std::pair<TWindow*, TLocation>> Decorations;
};
