// DrawWindow's commands of the File menu: Reload, Open (the chooser), Save As (the export),
// Sort Files and Game Directory, and the enabler that keeps them from a missing game directory.
#include "core/cp1252.h"
#include "core/game_directory.h"
#include "core/game_finder.h"
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/current_dir.h"
#include "platform/crt/file_write.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/folder_dialog.h"
#include "platform/owl/message_box_types.h"
#include "ui/draw_window.h"
#include "ui/export_type.h"
#include "ui/file_dlg.h"
#include "ui/file_error.h"
#include "ui/game_directory_start.h"

using namespace core;

namespace {

constexpr const char* kCannotOpen = "Unable to open file";
constexpr const char* kCannotWrite = "Unable to write file";

// A save the game writes while the files are rewritten may be lost or left out of the order.
constexpr const char* kSortQuestion =
    "Sorting save games now?\n\n(The game should not be saving while the files are rewritten:\n"
    " close it, or stay out of its save screen.)";
constexpr const char* kSortCaption = "Sort save games";
constexpr const char* kSortedText = "Save games sorted.";
constexpr const char* kSortedCaption = "Success!";

}  // namespace

// Without a game directory these would only report missing files, list nothing, or write an
// empty list.
void DrawWindow::CeGameDirectoryOpen(TCommandEnabler& enabler) {
    enabler.Enable(Document.HasGameDirectory());
}

void DrawWindow::CmReload() {
    ShowGameDirectory();
    SaveSuffix suffix;
    if (FindNewestSave(suffix))
        LoadSaveGame(suffix);
    else if (Document.HasGameDirectory())
        ShowFileError(*this, LastError());
    FollowNewestSave();
}

// Every run lists the save directory afresh: the dialog and its lines live for this run only.
// The chooser starts at the save game shown.
void DrawWindow::CmOpen() {
    SaveSuffix suffix = Document.GetSuffix();
    auto dialog = std::make_unique<FileDlg>(this, suffix);
    if (dialog->Execute() != owl::IdOk || suffix.empty())
        return;
    // The picked save game stays shown while the game writes others.
    if (ShowSaveGame(suffix))
        SavesWatcher.reset();
    else
        ShowFileError(*this, LastError());
}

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
    // The dialog may have moved the current directory, where every game path starts; nothing
    // to report if it cannot go back. Without a game directory's path (the current directory
    // could not be read) there is nowhere to go back to.
    if (!Document.GetGameDirectory().empty())
        (void)crt::ChangeDirectory(Document.GetGameDirectory());
}

// The file is replaced only by a complete export, so a failure keeps what it held.
void DrawWindow::WriteQuestList() {
    switch (crt::WriteFileAtomically(
        SaveDialogData->FileName, ExportBytes(SaveDialogData->FilterIndex, Document.GetLines()))) {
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

// Asks first, sorts the save files by date, and tells how it went. The shown quest list stays
// as it is either way.
void DrawWindow::CmSort() {
    if (MessageBox(kSortQuestion, kSortCaption, owl::MbOkCancel | owl::MbIconQuestion) != owl::IdOk)
        return;
    if (SortSaveGames())
        MessageBox(kSortedText, kSortedCaption, owl::MbOk | owl::MbIconInformation);
    else
        ShowFileError(*this, LastError());
}

// The system's folder chooser, then the chosen game directory entered, remembered and shown
// from its newest save game.
void DrawWindow::CmGameDirectory() {
    TFolderDialog dialog(this, kGameDirectoryCaption, Document.GetGameDirectory());
    if (dialog.Execute() != owl::IdOk)
        return;
    const std::string& folder = dialog.GetFolder();
    GameDirectoryCheck check = CheckGameDirectory(folder);
    if (check == GameDirectoryCheck::GameDirectory && !crt::ChangeDirectory(folder))
        check = GameDirectoryCheck::NoFolder;
    if (check != GameDirectoryCheck::GameDirectory) {
        MessageBox(ShowableUtf8(NotAGameDirectoryMessage(folder, check)), kGameDirectoryCaption,
                   owl::MbOk | owl::MbIconWarning);
        return;
    }
    EnterGameDirectory(crt::CurrentDirectory().value_or(folder));
}

// What the view showed belongs to the game left behind, so it goes before the first load.
void DrawWindow::EnterGameDirectory(const std::string& directory) {
    (void)RememberGameDirectory(directory);  // the next start just looks further
    Document.EnterGameDirectory(directory);
    ShowDocument();
    CmReload();
}
