// The backend's dialogs: a dialog built from its template, its controls, and the Save As
// dialog.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/owl/size.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TDialog;
class TFileSaveDialog;
class TFont;
class TModule;
struct TDialogTemplate;

namespace owl {

// The template's controls are placed in dialog units of the font. Its push buttons send their
// id as WM_COMMAND to the dialog; Escape and the close box send IDCANCEL; Return sends the
// focused push button's id, else the default push button's, else IDOK.
class DialogPort : public WindowPort {
public:
    // The dialog font's base units, in pixels.
    virtual TSize BaseUnits() const = 0;
    // Shows the dialog and takes input until End; `whenShown` runs once the modal run has
    // begun. Returns IDOK when it was ended with IDOK, else IDCANCEL.
    virtual int RunModal(const std::function<void()>& whenShown) = 0;
    // Ends the modal run; the dialog disappears.
    virtual void End(int code) = 0;
};

// The template's place is counted from the owner's client area.
std::unique_ptr<DialogPort> MakeDialogPort(TDialog& dialog, WindowEvents& events,
                                           const TDialogTemplate& dialogTemplate,
                                           const TModule* module, const TFont& font,
                                           WindowPort* owner);

// A control of a dialog. The list-box operations fail (LB_ERR, nullopt) on other controls.
class ControlPort : public WindowPort {
public:
    // cp1252; the new line's index.
    virtual int AddString(std::string_view text) = 0;
    // An index outside the list clears the selection and fails.
    virtual int SetSelIndex(int index) = 0;
    virtual std::optional<std::string> SelectedString() const = 0;
    virtual int GetCount() const = 0;
};

// The parent dialog's control with the id; a hidden stand-in when it has none, so every
// operation fails rather than reaching some other control.
std::unique_ptr<ControlPort> MakeControlPort(WindowEvents& events, int id, WindowPort* parent);

// The platform's Save As dialog. Paths are spelled as the file system spells them.
class SaveDialogPort : public WindowPort {
public:
    // Title, filters, folder, default extension, proposed name and OFN_OVERWRITEPROMPT from
    // the data; before an existing file is chosen, it asks through the dialog's MessageBox.
    virtual void Prepare(const TOpenSaveDialog::TData& settings, std::string_view title) = 0;
    // Shows it until the user saves (true) or cancels; `whenShown` runs once the modal run has
    // begun.
    virtual bool RunModal(const std::function<void()>& whenShown) = 0;
    // The chosen file's full path and type (counted from 1, as the filter lists them), once
    // saved.
    virtual std::string ChosenPath() const = 0;
    virtual int ChosenFilterIndex() const = 0;
    // The folder it shows.
    virtual std::string ShownFolder() const = 0;
};

std::unique_ptr<SaveDialogPort> MakeSaveDialogPort(TFileSaveDialog& dialog, WindowEvents& events,
                                                   WindowPort* owner);

}  // namespace owl
