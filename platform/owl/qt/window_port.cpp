// A plain window, inside its parent or of its own with an owner: its client area inside a
// ScrolledArea with the window's scroll bars.
#include "platform/owl/backend/window_port.h"

#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/scrolled_area.h"

namespace owl {

std::unique_ptr<WindowPort> MakeWindowPort(WindowEvents& events, WindowPort* parent) {
    auto* area = new ScrolledArea(ChildHostOf(parent));
    return std::make_unique<QtPort<WindowPort>>(events, area, area->Client(), area);
}

// A widget of its own window with a parent: Qt keeps it above the parent's window and closes
// it with that window.
std::unique_ptr<WindowPort> MakeOwnedWindowPort(WindowEvents& events, WindowPort& owner) {
    const QtWidgets* widgets = QtWidgetsOf(&owner);
    auto* area = new ScrolledArea(widgets ? widgets->Outer()->window() : nullptr);
    area->setWindowFlags(Qt::Window);
    return std::make_unique<QtPort<WindowPort>>(events, area, area->Client(), area);
}

}  // namespace owl
