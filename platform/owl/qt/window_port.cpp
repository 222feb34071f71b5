// A plain window: its client area inside a ScrolledArea with the window's scroll bars.
#include "platform/owl/backend/window_port.h"

#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/scrolled_area.h"

namespace owl {

std::unique_ptr<WindowPort> MakeWindowPort(WindowEvents& events, WindowPort* parent) {
    auto* area = new ScrolledArea(ChildHostOf(parent));
    return std::make_unique<QtPort<WindowPort>>(events, area, area->Client(), area);
}

}  // namespace owl
