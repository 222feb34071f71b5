// Building a dialog's window from its template, and its keys.
#include "platform/owl/qt/dialog_widget.h"

#include "platform/owl/control_styles.h"
#include "platform/owl/list_box.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/dialog_controls.h"
#include "platform/owl/qt/dialog_units.h"
#include "platform/owl/qt/font_port.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// CustomizeWindowHint switches off Qt's default title bar buttons, so the window shows just the
// hints added from the template's style.
Qt::WindowFlags FlagsOf(std::uint32_t style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so the whole mask is compared: a
    // style with the border bit alone is not zero under the mask, yet gets no title.
    if ((style & owl::WsCaption) == owl::WsCaption)
        flags |= Qt::WindowTitleHint;
    if (style & owl::WsSysMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// The first default push button in template order wins. The button type is a number in the style's
// low bits, not a flag, hence the mask before comparing. Without such a button the result is IdOk,
// so Return still has a command to send.
int DefaultButtonOf(const TDialogTemplate& dialogTemplate) {
    for (const TDialogItem& item : dialogTemplate.Items) {
        if (item.Class == TControlClass::Button &&
            (item.Style & owl::BsTypeMask) == owl::BsDefPushButton)
            return item.Id;
    }
    return owl::IdOk;
}

}  // namespace

DialogWidget::DialogWidget(TWindow& dialog, const TDialogTemplate& dialogTemplate,
                           const TModule* module, const TFont& font, QWidget* owner)
    : QDialog(owner, FlagsOf(dialogTemplate.Style)), Dialog(dialog),
      Units(DialogBaseUnits(QtFontOf(font))), DefaultId(DefaultButtonOf(dialogTemplate)) {
    setFont(QtFontOf(font));
    setWindowTitle(FromCp1252(dialogTemplate.Caption ? dialogTemplate.Caption : ""));
    const TRect frame = DialogUnitsToPixels({dialogTemplate.X, dialogTemplate.Y,
                                             dialogTemplate.X + dialogTemplate.W,
                                             dialogTemplate.Y + dialogTemplate.H},
                                            Units);
    // The template's place is counted from the owner's client area, its size is the dialog's.
    const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint();
    move(origin + QPoint(frame.left, frame.top));
    setFixedSize(frame.Width(), frame.Height());
    for (const TDialogItem& item : dialogTemplate.Items) {
        QWidget* control = MakeDialogControl(item, module, Units, this);
        // The handlers capture the id by value: item refers into the template, which need not
        // outlive this constructor.
        const int id = item.Id;
        if (auto* button = qobject_cast<QPushButton*>(control))
            connect(button, &QPushButton::clicked, this, [this, id] { SendCommand(id); });
        auto* list = qobject_cast<QListWidget*>(control);
        if (list && (item.Style & owl::LbsNotify))
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [this, id] { SendCommand(id, owl::LbnDblClk); });
        // Both vectors grow together, so the same index means the same control in each. Control(),
        // ControlId() and ReturnCommand() rely on that.
        ControlWidgets.push_back(control);
        ControlIds.push_back(item.Id);
    }
    // The focus policy has to equal StrongFocus, so a control that takes focus by Tab alone or by
    // click alone is passed over. If none matches, no focus is set here.
    const auto firstStop = std::ranges::find_if(ControlWidgets, [](const QWidget* control) {
        return control->focusPolicy() == Qt::StrongFocus;
    });
    if (firstStop != ControlWidgets.end())
        (*firstStop)->setFocus();
}

QWidget* DialogWidget::Control(int id) const {
    const auto found = std::ranges::find(ControlIds, id);
    return found == ControlIds.end() ? nullptr : ControlWidgets[found - ControlIds.begin()];
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as a plain
    // key. Escape is not tested for modifiers.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        SendCommand(owl::IdCancel);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain) {
            // QWidget's handler is called, not QDialog's, which would click a default button or
            // reject the dialog on its own.
            QWidget::keyPressEvent(event);
            return;
        }
        SendCommand(ReturnCommand());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// QDialog::reject() is not called, so nothing is hidden here: the dialog stays open until the
// handling of IDCANCEL closes it. QDialog's close event also comes through here.
void DialogWidget::reject() {
    SendCommand(owl::IdCancel);
}

// A focused button counts if it is one of the template's own controls. With the focus in a list,
// or on a widget nested inside a control, the answer is DefaultId.
int DialogWidget::ReturnCommand() const {
    const QWidget* focused = focusWidget();
    for (std::size_t i = 0; i < ControlWidgets.size(); ++i) {
        if (ControlWidgets[i] == focused && qobject_cast<const QPushButton*>(focused))
            return ControlIds[i];
    }
    return DefaultId;
}

void DialogWidget::SendCommand(int id, unsigned notifyCode) {
    // The id is cut to 16 bits, so an id of -1 travels as 65535.
    Dialog.SendMessage(owl::WmCommand, MakeParam1(static_cast<unsigned>(id) & 0xFFFFu, notifyCode));
}
