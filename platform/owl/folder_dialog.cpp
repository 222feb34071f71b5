// TFolderDialog: the modal run of the system's folder chooser, or the test hook's answer.
#include "platform/owl/folder_dialog.h"

#include "platform/owl/backend/folder_chooser.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/modal_hook.h"
#include "platform/owl/window.h"

// Asks for a folder through the test hook or the system's chooser and keeps the answer for
// GetFolder.
TFolderDialog::TFolderDialog(TWindow* parent, std::string title, std::string startFolder)
    : Parent(parent), Title(std::move(title)), StartFolder(std::move(startFolder)) {}

int TFolderDialog::Execute() {
    std::optional<std::string> chosen;
    TModalHook* hook = ModalHookForTests();
    // The hook may decline by returning false, and then the real chooser runs; if it accepts but
    // leaves `chosen` empty, that counts as a cancel.
    if (!hook || !hook->ChooseFolder(Parent, Title, StartFolder, chosen))
        chosen = owl::ChooseFolder(Parent ? Parent->GetPort() : nullptr, Title, StartFolder);
    if (!chosen)
        return IDCANCEL;
    Folder = *chosen;
    return IDOK;
}
