// DrawWindow::CmOpen: the chooser, then the chosen save game loaded.
#include "core/last_error.h"
#include "platform/owl/message_box_types.h"
#include "ui/draw_window.h"
#include "ui/file_dlg.h"
#include "ui/file_error.h"

using namespace core;

// Every run lists the save directory afresh: the dialog and its lines live for this run only.
// The chooser starts at the save game shown.
void DrawWindow::CmOpen() {
    SaveSuffix suffix = ShownSuffix;
    auto dialog = std::make_unique<FileDlg>(this, suffix);
    if (dialog->Execute() != owl::IdOk || suffix.empty())
        return;
    // The picked save game stays shown while the game writes others.
    if (ShowSaveGame(suffix))
        SavesWatcher.reset();
    else
        ShowFileError(*this, LastError());
}
