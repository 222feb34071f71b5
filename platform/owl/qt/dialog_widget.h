// The Qt side of a dialog: a QDialog built from a template, with its controls, in the
// template font's dialog units, and the standard dialog keys turned into commands.
#pragma once

#include "platform/owl/size.h"

#include <QDialog>

#include <vector>

class TFont;
class TModule;
class TWindow;
struct TDialogTemplate;

class DialogWidget : public QDialog {
public:
    DialogWidget(TWindow& dialog, const TDialogTemplate& dialogTemplate, const TModule* module,
                 const TFont& font, QWidget* owner);

    // The control with the id, the first if several share it; null when there is none.
    QWidget* Control(int id) const;
    // Every control, in template order.
    const std::vector<QWidget*>& Controls() const { return ControlWidgets; }
    // The template id of the control at that place of Controls().
    int ControlId(std::ptrdiff_t place) const {
        return ControlIds[static_cast<std::size_t>(place)];
    }
    TSize BaseUnits() const { return Units; }

protected:
    // Escape sends IDCANCEL; Return sends the focused push button's command, else the default
    // push button's, else IDOK.
    void keyPressEvent(QKeyEvent* event) override;
    // Qt's own ways of cancelling a dialog take the dialog's route too.
    void reject() override;

private:
    // WM_COMMAND from the control of the id; the notify code 0 is a pressed button's.
    void SendCommand(int id, unsigned notifyCode = 0);
    int ReturnCommand() const;

    TWindow& Dialog;
    TSize Units;
    std::vector<QWidget*> ControlWidgets;
    std::vector<int> ControlIds;
    int DefaultId;
};
