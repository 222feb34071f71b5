// TDecoratedFrame: for now the frame and its client.
#include "platform/owl/decorated_frame.h"

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection)
    : TFrameWindow(parent, title, clientWnd), TrackMenuSelection(trackMenuSelection) {}
