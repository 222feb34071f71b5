// DrawWindow::CmSaveAs and WriteQuestList: the Save As dialog, the quest list written into the
// chosen file, and the current directory back where every game path starts.
#include "platform/crt/current_dir.h"
#include "platform/crt/file_write.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/message_box_types.h"
#include "ui/draw_window.h"
#include "ui/export_type.h"
#include "ui/file_error.h"

namespace {
constexpr const char* kCannotOpen = "Unable to open file";
constexpr const char* kCannotWrite = "Unable to write file";
}  // namespace

void DrawWindow::CmSaveAs() {
    SaveDialogData->FileName.clear();  // never propose the previous export's name
    int result = owl::IdCancel;
    {
        auto dialog = std::make_unique<TFileSaveDialog>(this, *SaveDialogData);
        result = dialog->Execute();
    }
    if (result == owl::IdOk) {
        SaveExportFilterIndex(SaveDialogData->FilterIndex);
        WriteQuestList();
    }
    // The dialog may have moved it; nothing to report if it cannot go back. Without a start
    // directory (it could not be read) there is nowhere to go back to.
    if (!StartDirectory.empty())
        (void)crt::ChangeDirectory(StartDirectory);
}

// The file is replaced only by a complete export, so a failure keeps what it held.
void DrawWindow::WriteQuestList() {
    switch (crt::WriteFileAtomically(SaveDialogData->FileName,
                                     ExportBytes(SaveDialogData->FilterIndex, *QuestList))) {
    case crt::WriteResult::Written:
        break;
    case crt::WriteResult::CannotCreate:
        ShowFileError(*this, kCannotOpen);
        break;
    case crt::WriteResult::WriteFailed:
        ShowFileError(*this, kCannotWrite);
        break;
    }
}
