// Binding a control object to its dialog's control.
#include "platform/owl/control.h"

#include "platform/owl/dialog.h"
#include "platform/owl/qt/dialog_widget.h"
#include "platform/owl/qt/window_handle.h"

TControl::TControl(TWindow* parent, int resourceId) : TWindow(parent, nullptr), Id(resourceId) {}

std::unique_ptr<WindowHandle> TControl::MakeHandle(QWidget* parentHost) {
    const TWindow* parent = GetParent();
    auto* dialog = parent && parent->IsWindow()
                       ? dynamic_cast<DialogWidget*>(parent->Handle()->Outer())
                       : nullptr;
    QWidget* control = dialog ? dialog->Control(Id) : nullptr;
    if (!control) {
        control = new QWidget(parentHost);
        control->hide();
    }
    return std::make_unique<WindowHandle>(*this, control, control, nullptr);
}
