// A control of a dialog that the program addresses: an object bound to the control of the
// dialog's template with the same id, made when the dialog's window is set up.
#pragma once

#include "platform/owl/window.h"

namespace owl {
class ControlPort;
}  // namespace owl

class TControl : public TWindow {
public:
    // The parent is the dialog; the object is bound once the dialog's window exists.
    TControl(TWindow* parent, int resourceId);

    int GetId() const { return Id; }

protected:
    // The template's control; a hidden stand-in when the template has none with the id, so
    // every operation on it fails rather than reaching some other control.
    std::unique_ptr<owl::WindowPort> MakePort(owl::WindowPort* parent) override;
    // The control's port; null until it is made.
    owl::ControlPort* GetControlPort() const;

private:
    int Id;
};
