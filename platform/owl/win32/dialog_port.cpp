// The ports of dialogs over DialogWindow, of their controls over the dialog manager's
// controls (the list box through its LB_ messages), and of the Save As dialog over
// SaveDialogWindow.
#include "platform/owl/backend/dialog_port.h"

#include "platform/owl/file_save_dialog.h"
#include "platform/owl/list_box.h"
#include "platform/owl/win32/dialog_window.h"
#include "platform/owl/win32/save_dialog.h"
#include "platform/owl/win32/win32_port.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

namespace {

// Room the list box leaves before and after a line's text.
constexpr int kLineMargin = 4;

// Text is measured in the control's own font, because a device context fresh from GetDC has the
// system font selected and would give a width other than the one the list draws.
int TextWidth(HWND control, const std::wstring& text) {
    const HDC dc = GetDC(control);
    if (!dc)
        return 0;
    // WM_GETFONT answers null for a control that draws in the system font; nothing is selected
    // then, as the device context already has that font.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size.cx;
}

// A control's port that borrows its window: the dialog destroys it, not this class. The port may
// outlive the DialogWindow, since it shares the alive flag and keeps no pointer to the dialog.
class ControlWindow final : public Win32Port<owl::ControlPort, WindowHandle> {
public:
    ControlWindow(HWND control, std::shared_ptr<const bool> dialogAlive, bool isList)
        : Window(control), DialogAlive(std::move(dialogAlive)), List(isList) {}

    // The window is given out only while the flag is true. After DialogWindow::Detach clears it,
    // or when no flag was passed, the list methods give their "no list" answers and send nothing
    // to a stale handle.
    HWND Handle() const override { return DialogAlive && *DialogAlive ? Window : nullptr; }

    // A line is shown whole: one wider than the list widens what it scrolls sideways.
    int AddString(std::string_view text) override {
        const HWND list = ListHandle();
        if (!list)
            return LB_ERR;
        const std::wstring line = WideFromCp1252(text);
        // The index returned is where the list put the line, which in a sorted list need not be
        // the end.
        const LRESULT index =
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        // LB_ERR and LB_ERRSPACE are both negative, so a full list is reported as LB_ERR too.
        if (index < 0)
            return LB_ERR;
        const int extent = TextWidth(list, line) + kLineMargin;
        if (extent > SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0))
            SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
        return static_cast<int>(index);
    }
    int SetSelIndex(int index) override {
        const HWND list = ListHandle();
        if (!list)
            return LB_ERR;
        // With three lines, 0 to 2 select a line, while -1 or 3 clears the selection and returns
        // LB_ERR.
        if (index < 0 || index >= GetCount()) {
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            return LB_ERR;
        }
        return static_cast<int>(SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0));
    }
    std::optional<std::string> SelectedString() const override {
        const HWND list = ListHandle();
        const LRESULT index = list ? SendMessageW(list, LB_GETCURSEL, 0, 0) : LB_ERR;
        // No selection, no list and a control that isn't a list box all end here as nullopt, which
        // keeps them apart from a selected line that is empty.
        if (index < 0)
            return std::nullopt;
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length < 0)
            return std::nullopt;
        // LB_GETTEXT also writes a terminating null, so a line of 5 characters needs room for 6;
        // the resize below drops the extra one.
        std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(line.data()));
        line.resize(static_cast<std::size_t>(length));
        return Cp1252FromWide(line);
    }
    int GetCount() const override {
        const HWND list = ListHandle();
        return list ? static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) : LB_ERR;
    }

private:
    // Keeps LB_ messages from going to a button or static control, where those numbers have no
    // list box meaning.
    HWND ListHandle() const { return List ? Handle() : nullptr; }

    HWND Window;
    std::shared_ptr<const bool> DialogAlive;
    bool List;
};

}  // namespace

namespace owl {

// CreateDialogIndirectParamW sends WM_INITDIALOG before it returns, so the port comes back with
// its controls already gathered. If the template is refused, a port is still returned, with a null
// Handle() and a RunModal that answers IDCANCEL.
std::unique_ptr<DialogPort> MakeDialogPort(TDialog&, WindowEvents& events,
                                           const TDialogTemplate& dialogTemplate, const TModule*,
                                           const TFont&, WindowPort* owner) {
    // The dialog manager makes the template's font itself, and finds a picture's bitmap
    // among the program's own resources.
    return std::make_unique<DialogWindow>(events, dialogTemplate, HandleOf(owner));
}

std::unique_ptr<ControlPort> MakeControlPort(WindowEvents&, int id, WindowPort* parent) {
    const auto* dialog = dynamic_cast<const DialogWindow*>(parent);
    HWND control = dialog ? dialog->Control(id) : nullptr;
    if (control)
        return std::make_unique<ControlWindow>(control, dialog->Alive(), IsListBoxControl(control));
    if (!dialog)
        return std::make_unique<ControlWindow>(nullptr, nullptr, false);
    // No control has this id, so an invisible, empty static child stands in and the port still has
    // a real window. It goes when the dialog's window does, and Control(id) won't find it, as
    // Attach has already gathered the controls.
    const HWND standIn = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, dialog->Handle(),
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
    return std::make_unique<ControlWindow>(standIn, dialog->Alive(), false);
}

std::unique_ptr<SaveDialogPort> MakeSaveDialogPort(TFileSaveDialog& dialog, WindowEvents&,
                                                   WindowPort* owner) {
    return std::make_unique<SaveDialogWindow>(dialog, TopLevelOf(owner));
}

}  // namespace owl
