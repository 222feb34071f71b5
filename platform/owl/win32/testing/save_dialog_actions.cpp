// The person's actions on the system's Save As dialog, through its controls as the dialog
// templates of the common dialogs number them.
#include "platform/owl/testing/save_dialog_actions.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/win32/save_dialog.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/windows_api.h"

#include <dlgs.h>

namespace {

// Acts on a Save As dialog by sending its controls the messages that a person's input would cause,
// and reads back what they show. Apart from DefaultSuffix, which asks the port itself, the public
// functions reach the dialog through DialogOf; without a window the actions do nothing and the
// readers return an empty or false result. Names and folders travel as UTF-8, file types as code
// page 1252.
constexpr std::size_t kPathRoom = 32768;

// Null for a port that is not a SaveDialogWindow, for no port at all and for a dialog whose window
// is gone, so callers have one case to check.
HWND DialogOf(const TFileSaveDialog& dialog) {
    const auto* window = dynamic_cast<const SaveDialogWindow*>(dialog.GetPort());
    return window ? window->Handle() : nullptr;
}

// The name field: a combo box's edit in the explorer style, a plain edit in older templates.
HWND NameField(HWND dialog) {
    const HWND combo = GetDlgItem(dialog, cmb13);
    return combo ? combo : GetDlgItem(dialog, edt1);
}

// The reported length leaves out the terminating null, so the buffer has one character more; the
// resize then cuts the text to what was really copied. For "a.txt" that is a buffer of 6 and a
// result of 5.
std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A missing or disabled button is passed over, as a person could not press it. The click is sent,
// not posted, so the button has handled it when this returns.
void Press(TFileSaveDialog& dialog, int button) {
    const HWND window = DialogOf(dialog);
    const HWND control = window ? GetDlgItem(window, button) : nullptr;
    if (control && IsWindowEnabled(control))
        SendMessageW(control, BM_CLICK, 0, 0);
}

// The index must name a line that exists: for any other, both messages answer CB_ERR, which is -1
// and no usable length. The callers check for that first.
std::wstring ComboLine(HWND combo, LRESULT index) {
    std::wstring line(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1,
                      L'\0');
    line.resize(static_cast<std::size_t>(
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(line.data()))));
    return line;
}

}  // namespace

void TypeFileName(TFileSaveDialog& dialog, const std::string& name) {
    const HWND window = DialogOf(dialog);
    if (const HWND field = window ? NameField(window) : nullptr) {
        SetFocus(field);
        SetWindowTextW(field, crt::WideFromUtf8(name).c_str());
    }
}

// As a person does: the folder typed into the name field and Save pressed, which opens it;
// the name typed before is put back.
void GoToFolder(TFileSaveDialog& dialog, const std::string& folder) {
    const HWND window = DialogOf(dialog);
    const HWND field = window ? NameField(window) : nullptr;
    if (!field)
        return;
    // Read before the folder overwrites the field, or there would be nothing to put back.
    const std::wstring typed = TextOf(field);
    SetWindowTextW(field, crt::WideFromUtf8(folder).c_str());
    // Sent, not posted: the dialog reads the folder from the field during this call. A posted
    // click would find the restored name there and save under it.
    SendMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    SetWindowTextW(field, typed.c_str());
}

void ChooseFileType(TFileSaveDialog& dialog, const std::string& shownName) {
    const HWND window = DialogOf(dialog);
    const HWND types = window ? GetDlgItem(window, cmb1) : nullptr;
    if (!types)
        return;
    const std::wstring name = WideFromCp1252(shownName);
    // Starting at -1 searches the list from its first line. The whole line must match, though
    // upper and lower case count as equal.
    const LRESULT index = SendMessageW(types, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(name.c_str()));
    if (index == CB_ERR)
        return;
    // What the list tells its dialog as a person picks a line and the list closes.
    SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL notifies nobody, so without these the list would show the new type while the
    // dialog kept working with the old one.
    for (const int code : {CBN_SELCHANGE, CBN_SELENDOK})
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(cmb1, code), reinterpret_cast<LPARAM>(types));
}

void PressSave(TFileSaveDialog& dialog) {
    Press(dialog, IDOK);
}

void PressCancel(TFileSaveDialog& dialog) {
    Press(dialog, IDCANCEL);
}

// Goes the way of the title bar's close box, not through the Cancel button as PressCancel does.
void ClickCloseBox(TFileSaveDialog& dialog) {
    if (const HWND window = DialogOf(dialog))
        SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool IsShown(const TFileSaveDialog& dialog) {
    const HWND window = DialogOf(dialog);
    return window && IsWindowVisible(window);
}

std::string ShownFileName(const TFileSaveDialog& dialog) {
    const HWND window = DialogOf(dialog);
    const HWND field = window ? NameField(window) : nullptr;
    return field ? crt::Utf8FromWide(TextOf(field)) : std::string();
}

std::string ShownDirectory(const TFileSaveDialog& dialog) {
    const HWND window = DialogOf(dialog);
    std::wstring folder(kPathRoom, L'\0');
    const LRESULT length = window ? SendMessageW(window, CDM_GETFOLDERPATH, folder.size(),
                                                 reinterpret_cast<LPARAM>(folder.data()))
                                  : 0;
    // The length is negative when the dialog cannot give a path and 0 without a window. Going
    // through c_str() stops at the terminating null and drops the unused rest of the buffer.
    return length > 0 ? crt::Utf8FromWide(folder.c_str()) : std::string();
}

std::vector<std::string> ShownFilters(const TFileSaveDialog& dialog) {
    std::vector<std::string> filters;
    const HWND window = DialogOf(dialog);
    const HWND types = window ? GetDlgItem(window, cmb1) : nullptr;
    const LRESULT count = types ? SendMessageW(types, CB_GETCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < count; ++i)
        filters.push_back(Cp1252FromWide(ComboLine(types, i)));
    return filters;
}

std::string SelectedFilter(const TFileSaveDialog& dialog) {
    const HWND window = DialogOf(dialog);
    const HWND types = window ? GetDlgItem(window, cmb1) : nullptr;
    // CB_ERR stands both for a missing list and for one with no line chosen, so ComboLine is not
    // asked for line -1.
    const LRESULT index = types ? SendMessageW(types, CB_GETCURSEL, 0, 0) : CB_ERR;
    return index == CB_ERR ? std::string() : Cp1252FromWide(ComboLine(types, index));
}

std::string DefaultSuffix(const TFileSaveDialog& dialog) {
    const auto* window = dynamic_cast<const SaveDialogWindow*>(dialog.GetPort());
    return window ? window->DefaultExtension() : std::string();
}
