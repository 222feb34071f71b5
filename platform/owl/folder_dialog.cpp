// TFolderDialog: the modal run of the folder chooser.
#include "platform/owl/folder_dialog.h"

#include "platform/owl/message_box_types.h"
#include "platform/owl/modal_answers.h"

// Keeps the chooser's parent, title and start folder until Execute asks for a folder; a cancelled
// run leaves the folder of an earlier successful run in place.
TFolderDialog::TFolderDialog(TWindow* parent, std::string title, std::string startFolder)
    : Parent(parent), Title(std::move(title)), StartFolder(std::move(startFolder)) {}

int TFolderDialog::Execute() {
    const std::optional<std::string> chosen = owl::AnswerFolderChooser(Parent, Title, StartFolder);
    if (!chosen)
        return owl::IdCancel;
    Folder = *chosen;
    return owl::IdOk;
}
