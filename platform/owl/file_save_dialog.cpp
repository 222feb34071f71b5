// TFileSaveDialog: the modal run of the Save As dialog and what it leaves in the data.
#include "platform/owl/file_save_dialog.h"

#include "platform/owl/backend/dialog_port.h"
#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/modal_answers.h"

#include <filesystem>
#include <system_error>

namespace {
// Runs the save dialog's port modally and turns its outcome into the caller's data. The path and
// filter index are written only on success, the error field on every run. The window is created
// before its port is fetched, and the port is prepared from the data before it runs.
constexpr const char* kDefaultTitle = "Save As";
}  // namespace

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TData& data, const char* title)
    : TOpenSaveDialog(parent, data) {
    SetCaption(title ? title : kDefaultTitle);
}

std::unique_ptr<owl::WindowPort> TFileSaveDialog::MakePort(owl::WindowPort* parent) {
    return owl::MakeSaveDialogPort(*this, Events(), parent);
}

// The current directory follows the dialog unless OFN_NOCHANGEDIR says otherwise; nothing is
// reported when it cannot.
int TFileSaveDialog::Execute() {
    Create();
    auto& port = static_cast<owl::SaveDialogPort&>(*GetPort());
    port.Prepare(Data, GetCaption());
    const bool saved = port.RunModal([this] { owl::DialogShown(*this); });
    const std::string path = saved ? port.ChosenPath() : std::string();
    // A path of exactly MaxPath characters is refused too: with 260, 259 characters pass and 260
    // end in FnerrBufferTooSmall and IDCANCEL.
    Data.Error = saved && path.size() >= static_cast<std::size_t>(Data.MaxPath)
                     ? owl::FnerrBufferTooSmall
                     : 0;
    const int result = saved && Data.Error == 0 ? owl::IdOk : owl::IdCancel;
    if (result == owl::IdOk) {
        Data.FileName = path;
        Data.FilterIndex = port.ChosenFilterIndex();
    }
    // Done after a cancel as well, with the folder the port reports as shown; the error_code
    // overload keeps a failure from throwing.
    if (!(Data.Flags & owl::OfnNoChangeDir)) {
        std::error_code ignored;
        std::filesystem::current_path(result == owl::IdOk
                                          ? std::filesystem::path(path).parent_path()
                                          : std::filesystem::path(port.ShownFolder()),
                                      ignored);
    }
    owl::DialogEnded(*this, result);
    return result;
}
