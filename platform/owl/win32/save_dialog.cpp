// The Save As dialog over GetSaveFileNameW, and its hook.
#include "platform/owl/win32/save_dialog.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/modal_answers.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/win32/windows_api.h"

#include <algorithm>

namespace {

// Longer than any path the system takes, so that the framework sees every chosen path whole
// and judges its length against the data itself.
constexpr std::size_t kPathRoom = 32768;

// The only caller flags passed to the system. The overwrite prompt is left out because MayTake
// asks that question.
constexpr DWORD kHandedOn = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;

// Posted to the hook once the dialog is shown and its modal run has begun.
UINT ShownMessage() {
    static const UINT message = RegisterWindowMessageW(L"ZarvikSaveDialogShown");
    return message;
}

// "Name|pattern|Name|pattern|" as the system's pairs of zero-ended texts; the number of pairs.
std::wstring FiltersOf(const std::string& filter, unsigned& count) {
    // "Text|*.txt|" becomes "Text", zero, "*.txt", zero, zero, with a count of 1. A pair lacking
    // its closing bar is dropped, so "Text|*.txt" gives no pairs.
    std::wstring pairs;
    count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t nameEnd = filter.find('|', start);
        const std::size_t patternEnd =
            nameEnd == std::string::npos ? nameEnd : filter.find('|', nameEnd + 1);
        if (patternEnd == std::string::npos)
            break;
        pairs += WideFromCp1252(std::string_view(filter).substr(start, nameEnd - start));
        pairs += L'\0';
        pairs +=
            WideFromCp1252(std::string_view(filter).substr(nameEnd + 1, patternEnd - nameEnd - 1));
        pairs += L'\0';
        ++count;
        start = patternEnd + 1;
    }
    if (!pairs.empty())
        pairs += L'\0';
    return pairs;
}

std::wstring CurrentFolder() {
    std::wstring folder(kPathRoom, L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

// Passes the dialog's events to the SaveDialogWindow whose address RunModal put in lCustData.
// Messages that come before WM_INITDIALOG has stored it find null and are left to the system.
UINT_PTR CALLBACK SaveHook(HWND hook, UINT msg, WPARAM, LPARAM param2) {
    if (msg == WM_INITDIALOG) {
        const auto* settings = reinterpret_cast<const OPENFILENAMEW*>(param2);
        SetWindowLongPtrW(hook, DWLP_USER, settings->lCustData);
        return TRUE;
    }
    auto* dialog = reinterpret_cast<SaveDialogWindow*>(GetWindowLongPtrW(hook, DWLP_USER));
    if (!dialog)
        return 0;
    if (msg == ShownMessage()) {
        dialog->RunShown();
        return TRUE;
    }
    if (msg != WM_NOTIFY)
        return 0;
    const auto* note = reinterpret_cast<const OFNOTIFYW*>(param2);
    switch (note->hdr.code) {
    case CDN_INITDONE:
        // The hook's window is a child of the Save dialog, so the parent is the window that
        // answers CDM_GETFOLDERPATH.
        dialog->Started(GetParent(hook));
        // Posting lets this notification return first; the callback then runs from the dialog's
        // message loop.
        PostMessageW(hook, ShownMessage(), 0, 0);
        break;
    case CDN_FOLDERCHANGE:
        dialog->FolderChanged();
        break;
    case CDN_FILEOK:
        if (!dialog->MayTake(note->lpOFN->lpstrFile)) {
            SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);  // the dialog stays
            return TRUE;
        }
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

// Must run before RunModal, which reads the members filled here.
void SaveDialogWindow::Prepare(const TOpenSaveDialog::TData& settings, std::string_view title) {
    Title = WideFromCp1252(title);
    unsigned count = 0;
    Filters = FiltersOf(settings.Filter, count);
    // Filter indexes start at 1. With three filters, 0 becomes 1 and 9 becomes 3; with none, the
    // upper bound is still 1, which keeps the clamp's range valid.
    FilterIndex =
        static_cast<unsigned>(std::clamp(settings.FilterIndex, 1, std::max(1, int(count))));
    InitialFolder =
        settings.InitialDir.empty() ? CurrentFolder() : crt::WideFromUtf8(settings.InitialDir);
    ProposedName = crt::WideFromUtf8(settings.FileName);
    Extension = settings.DefExt;
    // SaveHook gets its CDN notifications only with the Explorer style and the hook enabled, and a
    // hooked dialog can be resized only when that is requested.
    Flags = (settings.Flags & kHandedOn) | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    AskBeforeReplacing = (settings.Flags & OFN_OVERWRITEPROMPT) != 0;
}

bool SaveDialogWindow::RunModal(const std::function<void()>& whenShown) {
    std::wstring file(kPathRoom, L'\0');
    // Copies at most 32767 characters, leaving at least one zero to end the name.
    std::copy_n(ProposedName.begin(), std::min(ProposedName.size(), kPathRoom - 1), file.begin());
    const std::wstring extension = WideFromCp1252(Extension);
    OPENFILENAMEW settings{};
    settings.lStructSize = sizeof settings;
    settings.hwndOwner = Owner;
    settings.hInstance = GetModuleHandleW(nullptr);
    settings.lpstrFilter = Filters.empty() ? nullptr : Filters.c_str();
    settings.nFilterIndex = FilterIndex;
    settings.lpstrFile = file.data();
    settings.nMaxFile = static_cast<DWORD>(file.size());
    settings.lpstrInitialDir = InitialFolder.c_str();
    settings.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
    settings.Flags = Flags;
    settings.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    settings.lCustData = reinterpret_cast<LPARAM>(this);
    settings.lpfnHook = SaveHook;
    WhenShown = whenShown;
    Folder = crt::Utf8FromWide(InitialFolder);
    // Blocks until the dialog closes, with the hook calling back into this object meanwhile.
    // Cancelling and failing both return zero, and Chosen and ChosenFilter then keep their earlier
    // values.
    const bool saved = GetSaveFileNameW(&settings) != 0;
    Shown = nullptr;
    WhenShown = nullptr;
    if (!saved)
        return false;
    // Going through c_str() stops at the first zero, so the unused rest of the buffer is not
    // converted.
    Chosen = crt::Utf8FromWide(file.c_str());
    ChosenFilter = static_cast<int>(settings.nFilterIndex);
    return true;
}

void SaveDialogWindow::Started(HWND dialog) {
    Shown = dialog;
    FolderChanged();
}

void SaveDialogWindow::FolderChanged() {
    std::wstring folder(kPathRoom, L'\0');
    const LRESULT length = SendMessageW(Shown, CDM_GETFOLDERPATH, folder.size(),
                                        reinterpret_cast<LPARAM>(folder.data()));
    // A folder without a file system path gives no positive length, and the last known folder is
    // kept.
    if (length > 0)
        Folder = crt::Utf8FromWide(folder.c_str());
}

// Returns true when the dialog may close with this path. It asks only if prompting was requested
// and the path names an existing file; a path whose attributes cannot be read counts as absent.
bool SaveDialogWindow::MayTake(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (!AskBeforeReplacing || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    // The question shows only the part after the last separator: "C:\docs\a.txt" is shown as
    // "a.txt".
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::string name =
        crt::Utf8FromWide(slash == std::wstring::npos ? path : path.substr(slash + 1));
    const std::string caption = crt::Utf8FromWide(WideFromCp1252(Dialog.GetCaption()));
    return owl::AnswerMessageBox(&Dialog, name + " already exists.\nDo you want to replace it?",
                                 caption, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void SaveDialogWindow::RunShown() {
    // Moved out and cleared before the call, so the callback runs at most once for each modal run
    // and stays alive while it runs, even if it changes WhenShown.
    const std::function<void()> shown = std::move(WhenShown);
    WhenShown = nullptr;
    if (shown)
        shown();
}
