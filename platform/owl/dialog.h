// A modal dialog made from a dialog template of the program's resources.
//
// A derived dialog binds IDOK and IDCANCEL in its own response table to its own CmOk and
// CmCancel, which end by calling TDialog's. The controls it addresses are members bound to
// their template ids (see TListBox); its SetupWindow first calls TDialog's, which binds them.
#pragma once

#include "platform/owl/res_id.h"
#include "platform/owl/window.h"

#include <memory>
#include <optional>

class TFont;
class TModule;
struct TDialogTemplate;

namespace owl {
class DialogPort;
}  // namespace owl

class TDialog : public TWithResponses<TDialog, TWindow> {
public:
    static const TResponseTable<TDialog> Responses;

    // The template comes from the module given, else from the application's.
    TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~TDialog() override;

    // Shows the dialog and takes input until a handler ends it; returns the code it ended
    // with (IDOK, IDCANCEL), or -1 when there is no such template or the system refuses to
    // make the dialog.
    int Execute();

    // Ends the modal run with the code; the dialog's window disappears.
    void CloseWindow(int retValue);
    using TWindow::CloseWindow;  // as the close box: IDCANCEL

    // The library's handlers of the two standard buttons: end with IDOK and IDCANCEL.
    void CmOk();
    void CmCancel();

    const TDialogTemplate* GetTemplate() const { return Template; }
    // Dialog units of this dialog's font into pixels, as its controls are placed; the rectangle
    // stays as it is until the window exists.
    void MapDialogRect(TRect& rect) const;

protected:
    std::unique_ptr<owl::WindowPort> MakePort(owl::WindowPort* parent) override;

private:
    owl::DialogPort* GetDialogPort() const;
    // The close box, as in every dialog, is Cancel.
    void EvClose();

    TModule* Module;
    const TDialogTemplate* Template;
    std::unique_ptr<TFont> Font;
    std::optional<int> EndCode;
};
