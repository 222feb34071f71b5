// TFileSaveDialog: the modal run of the Save As dialog and what it leaves in the data.
#include "platform/owl/file_save_dialog.h"

#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/qt/save_file_widget.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/qt/window_handle.h"
#include "platform/owl/testing/save_dialog_responder.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
constexpr const char* kDefaultTitle = "Save As";
}  // namespace

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TData& data, const char* title)
    : TOpenSaveDialog(parent, data) {
    SetCaption(title ? title : kDefaultTitle);
}

std::unique_ptr<WindowHandle> TFileSaveDialog::MakeHandle(QWidget* parentHost) {
    auto* widget = new SaveFileWidget(*this, parentHost);
    return std::make_unique<WindowHandle>(*this, widget, widget, nullptr);
}

int TFileSaveDialog::Execute() {
    Create();
    auto* widget = static_cast<SaveFileWidget*>(Handle()->Outer());
    widget->Prepare(Data, FromCp1252(GetCaption()));
    SaveDialogResponder* responder = SaveDialogResponder::Active();
    if (responder)
        QTimer::singleShot(0, widget, [this, responder] { responder->Respond(*this); });
    const bool saved = widget->exec() == QDialog::Accepted;
    const QString chosen = saved ? widget->selectedFiles().value(0) : QString();
    const std::string path = QFile::encodeName(chosen).toStdString();
    Data.Error =
        saved && path.size() >= static_cast<std::size_t>(Data.MaxPath) ? FNERR_BUFFERTOOSMALL : 0;
    const int result = saved && Data.Error == 0 ? IDOK : IDCANCEL;
    if (result == IDOK) {
        Data.FileName = path;
        Data.FilterIndex =
            static_cast<int>(widget->nameFilters().indexOf(widget->selectedNameFilter())) + 1;
    }
    if (!(Data.Flags & OFN_NOCHANGEDIR))
        QDir::setCurrent(result == IDOK ? QFileInfo(chosen).absolutePath()
                                        : widget->directory().absolutePath());
    if (responder)
        responder->Ended(*this, result);
    return result;
}
