// Ownership of a window's widgets: the bridge goes first, so no event of a dying widget
// reaches the window object.
#include "platform/owl/qt/window_handle.h"

#include "platform/owl/qt/message_bridge.h"
#include "platform/owl/qt/scrolled_area.h"

WindowHandle::WindowHandle(TWindow& window, QWidget* outer, QWidget* client, ScrolledArea* area)
    : OuterWidget(outer), ClientWidget(client), AreaWidget(area),
      Bridge(std::make_unique<MessageBridge>(window, *outer, *client)) {}

WindowHandle::~WindowHandle() {
    Bridge.reset();
    delete OuterWidget.data();
}

ScrolledArea* WindowHandle::Area() const {
    return static_cast<ScrolledArea*>(AreaWidget.data());
}
