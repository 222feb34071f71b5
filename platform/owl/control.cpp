// Binding a control object to its dialog's control.
#include "platform/owl/control.h"

#include "platform/owl/backend/dialog_port.h"

// Holds the template id until the window is made, when the backend uses it to supply the control's
// port.
TControl::TControl(TWindow* parent, int resourceId) : TWindow(parent, nullptr), Id(resourceId) {}

std::unique_ptr<owl::WindowPort> TControl::MakePort(owl::WindowPort* parent) {
    return owl::MakeControlPort(Events(), Id, parent);
}

// The unchecked downcast relies on MakePort having supplied the port.
owl::ControlPort* TControl::GetControlPort() const {
    return IsWindow() ? static_cast<owl::ControlPort*>(GetPort()) : nullptr;
}
