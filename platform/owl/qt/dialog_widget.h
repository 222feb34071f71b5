// The Qt side of a dialog: a QDialog built from a template, with its controls, in the
// template font's dialog units, and the standard dialog keys turned into commands.
#pragma once

#include "platform/owl/size.h"

#include <QDialog>

#include <vector>

class TDialog;
class TFont;
class TModule;
struct TDialogTemplate;

class DialogWidget : public QDialog {
public:
    DialogWidget(TDialog& dialog, const TDialogTemplate& dialogTemplate, const TModule* module,
                 const TFont& font, QWidget* owner);

    // The control with the id, the first if several share it; null when there is none.
    QWidget* Control(int id) const;
    // Every control, in template order.
    const std::vector<QWidget*>& Controls() const { return ControlWidgets; }
    TSize BaseUnits() const { return Units; }

protected:
    // Escape sends IDCANCEL; Return sends the focused push button's command, else the default
    // push button's, else IDOK.
    void keyPressEvent(QKeyEvent* event) override;
    // Qt's own ways of cancelling a dialog take the dialog's route too.
    void reject() override;

private:
    void SendCommand(int id);
    int ReturnCommand() const;

    TDialog& Dialog;
    TSize Units;
    std::vector<QWidget*> ControlWidgets;
    std::vector<int> ControlIds;
    int DefaultId;
};
