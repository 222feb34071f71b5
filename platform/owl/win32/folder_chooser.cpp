// The folder chooser over the shell's folder browser (SHBrowseForFolderW), opened at the start
// folder, in its resizable style with an edit field for typing a path.
#include "platform/owl/backend/folder_chooser.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/win32/windows_api.h"

namespace owl {
namespace {

// COM for the calling thread while the chooser shows, unless it is set up already.
class ComScope {
public:
    ComScope()
        : Started(SUCCEEDED(
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComScope() {
        if (Started)
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool Started;
};

struct Opening {
    std::wstring Title;
    std::wstring StartFolder;
};

// Once the browser is up it takes the title as its caption, and shows the start folder.
int CALLBACK Started(HWND browser, UINT msg, LPARAM, LPARAM data) {
    const auto* opening = reinterpret_cast<const Opening*>(data);
    if (msg != BFFM_INITIALIZED)
        return 0;
    SetWindowTextW(browser, opening->Title.c_str());
    if (!opening->StartFolder.empty())
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE,
                     reinterpret_cast<LPARAM>(opening->StartFolder.c_str()));
    return 0;
}

}  // namespace

std::optional<std::string> ChooseFolder(const WindowPort* owner, std::string_view title,
                                        const std::string& startFolder) {
    const ComScope com;
    const Opening opening{WideFromCp1252(title), crt::WideFromUtf8(startFolder)};
    BROWSEINFOW settings{};
    settings.hwndOwner = TopLevelOf(owner);
    settings.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
    settings.lpfn = Started;
    settings.lParam = reinterpret_cast<LPARAM>(&opening);
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&settings);
    if (!chosen)
        return std::nullopt;  // cancelled
    std::wstring path(MAX_PATH, L'\0');
    const bool named = SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()),
                                             GPFIDL_DEFAULT) != 0;
    CoTaskMemFree(chosen);
    if (!named)
        return std::nullopt;
    path.resize(path.find(L'\0'));
    return crt::Utf8FromWide(path);
}

}  // namespace owl
