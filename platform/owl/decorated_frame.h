// The main frame of a program: a frame window that will also carry bars at its edges.
#pragma once

#include "platform/owl/frame_window.h"

class TDecoratedFrame : public TFrameWindow {
public:
    TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                    bool trackMenuSelection = false);

    bool TracksMenuSelection() const { return TrackMenuSelection; }

private:
    bool TrackMenuSelection;
};
