// ZarvikApp::InitMainWindow: the quest view inside the main frame at its fixed place and size.
#include "ui/zarvikapp.h"

#include "platform/owl/decorated_frame.h"
#include "ui/draw_window.h"

namespace {
constexpr const char* kFrameCaption = "Zarvik";
}  // namespace

void ZarvikApp::InitMainWindow() {
    auto* view = new DrawWindow(nullptr, nullptr);
    auto* frame = new TDecoratedFrame(nullptr, kFrameCaption, view, true);
    // Not fitted to the screen: the frame opens here whatever the screen's size.
    frame->Attr.X = 75;
    frame->Attr.Y = 50;
    frame->Attr.W = 650;
    frame->Attr.H = 450;
    SetMainWindow(frame);
}
