// The platform's Save As dialog: the user names a file to write, in a folder of their choice.
//
// Of the data's flags it honours OFN_OVERWRITEPROMPT (asks before an existing file is chosen)
// and OFN_NOCHANGEDIR; without the latter the current directory is left where the user was at
// the end, in the chosen file's folder after Save, as the platform's dialog does everywhere.
#pragma once

#include "platform/owl/open_save_dialog.h"

class TFileSaveDialog : public TOpenSaveDialog {
public:
    // No title: the platform's own, "Save As".
    TFileSaveDialog(TWindow* parent, TData& data, const char* title = nullptr);

    // Modal. IDOK with the chosen file's full path in the data's FileName and the chosen file
    // type in its FilterIndex (from 1); IDCANCEL when the user cancelled, or when the dialog
    // failed, with the reason in the data's Error.
    int Execute();

protected:
    std::unique_ptr<owl::WindowPort> MakePort(owl::WindowPort* parent) override;
};
