// DrawWindow::CmOpen: the chooser, then the chosen save game loaded.
#include "platform/owl/message_box_types.h"
#include "ui/draw_window.h"
#include "ui/file_dlg.h"

// Every run lists the save directory afresh: the dialog and its lines live for this run only.
void DrawWindow::CmOpen() {
    SaveSuffix suffix;
    auto dialog = std::make_unique<FileDlg>(this, suffix);
    if (dialog->Execute() == IDOK && !suffix.empty())
        LoadSaveGame(suffix);
}
