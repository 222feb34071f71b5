// Scrolls a window's contents in units (here pixels): the position, the largest positions
// (ranges), the window's scroll bars, and the drawing origin its paint handling moves.
#pragma once

class TWindow;

class TScroller {
public:
    // Drives the window's horizontal and vertical scroll bar where Attr.Style has
    // WS_HSCROLL and WS_VSCROLL when the scroller is made.
    TScroller(TWindow* window, int xUnit, int yUnit, int xRange, int yRange);
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    // A range of 0 or less allows no scrolling and hides that scroll bar. The position is
    // then clamped into the new ranges.
    void SetRange(int xRange, int yRange);
    // Clamps into 0..range; a new position shifts the contents and repaints what it uncovers.
    void ScrollTo(int x, int y);

    // Page steps of the client size; the window's size handling calls these.
    void SetPageSize();
    void SetSBarRange();

    int XPos() const { return XPosition; }
    int YPos() const { return YPosition; }
    int XRange() const { return XLimit; }
    int YRange() const { return YLimit; }
    int XUnit() const { return XUnitSize; }
    int YUnit() const { return YUnitSize; }
    int XPage() const { return XPageSize; }
    int YPage() const { return YPageSize; }
    bool HasHScrollBar() const { return HorizontalBar; }
    bool HasVScrollBar() const { return VerticalBar; }

private:
    void SyncBars();

    TWindow* Window;
    int XUnitSize;
    int YUnitSize;
    int XLimit;
    int YLimit;
    int XPosition = 0;
    int YPosition = 0;
    int XPageSize = 1;
    int YPageSize = 1;
    bool HorizontalBar;
    bool VerticalBar;
};
