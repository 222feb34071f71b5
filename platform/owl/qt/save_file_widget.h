// The Qt side of the Save As dialog: Qt's own file dialog in save mode, set up from the
// dialog's data, asking through the program's message boxes before it replaces a file.
#pragma once

#include "platform/owl/open_save_dialog.h"

#include <QFileDialog>

class SaveFileWidget : public QFileDialog {
public:
    SaveFileWidget(TWindow& window, QWidget* owner);

    // Title, filters, folder, default extension and proposed name from the data.
    void Prepare(const TOpenSaveDialog::TData& settings, const QString& title);

protected:
    void accept() override;

private:
    TWindow& Window;
    bool AskBeforeReplacing = false;
};
