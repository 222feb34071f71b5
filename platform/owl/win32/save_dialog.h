// The Win32 side of the Save As dialog: the system's common dialog (GetSaveFileNameW) in the
// explorer style, set up from the dialog's data, with a hook that runs the modal run's start
// and asks through the program's message boxes before it replaces a file.
#pragma once

#include "platform/owl/backend/dialog_port.h"
#include "platform/owl/win32/win32_port.h"

#include <functional>
#include <string>

class TWindow;

class SaveDialogWindow final : public Win32Port<owl::SaveDialogPort, WindowHandle> {
public:
    SaveDialogWindow(TWindow& dialog, HWND owner) : Dialog(dialog), Owner(owner) {}

    // The common dialog's window while it is shown, else null.
    HWND Handle() const override { return Shown; }
    // The port stands for the dialog whether or not it is shown.
    bool Exists() const override { return true; }

    // Of the data's flags it hands the system OFN_HIDEREADONLY, OFN_NOCHANGEDIR and
    // OFN_PATHMUSTEXIST. OFN_FILEMUSTEXIST is an Open dialog's: a Save As takes new names.
    // OFN_OVERWRITEPROMPT is answered here, through the program's message box.
    void Prepare(const TOpenSaveDialog::TData& settings, std::string_view title) override;
    bool RunModal(const std::function<void()>& whenShown) override;
    std::string ChosenPath() const override { return Chosen; }
    int ChosenFilterIndex() const override { return ChosenFilter; }
    std::string ShownFolder() const override { return Folder; }

    // The default extension it adds, cp1252.
    const std::string& DefaultExtension() const { return Extension; }

    // From the hook: the dialog is shown, it went to a folder, and the user chose the file.
    void Started(HWND dialog);
    void FolderChanged();
    // False when the user would rather not replace the file.
    bool MayTake(const std::wstring& path);
    void RunShown();

private:
    TWindow& Dialog;
    HWND Owner;
    HWND Shown = nullptr;
    std::wstring Title;
    std::wstring Filters;  // name, pattern, ..., each ended by a zero, the list by another
    unsigned FilterIndex = 1;
    std::wstring InitialFolder;
    std::wstring ProposedName;
    std::string Extension;
    unsigned long Flags = 0;
    bool AskBeforeReplacing = false;
    std::function<void()> WhenShown;
    std::string Chosen;
    int ChosenFilter = 0;
    std::string Folder;
};
