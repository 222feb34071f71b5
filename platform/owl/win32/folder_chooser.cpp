// The folder chooser over the system's file dialog picking folders (IFileOpenDialog).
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

template <class Interface> class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer() {
        if (Pointer)
            Pointer->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;

    Interface* operator->() const { return Pointer; }
    Interface** Out() { return &Pointer; }
    explicit operator bool() const { return Pointer != nullptr; }

private:
    Interface* Pointer = nullptr;
};

// The start folder shown, when the system knows it.
void StartIn(IFileOpenDialog& dialog, const std::string& startFolder) {
    ComPointer<IShellItem> folder;
    if (!startFolder.empty() &&
        SUCCEEDED(SHCreateItemFromParsingName(crt::WideFromUtf8(startFolder).c_str(), nullptr,
                                              IID_PPV_ARGS(folder.Out()))))
        dialog.SetFolder(folder.operator->());
}

std::optional<std::string> ChosenFolder(IFileOpenDialog& dialog) {
    ComPointer<IShellItem> chosen;
    wchar_t* path = nullptr;
    if (FAILED(dialog.GetResult(chosen.Out())) ||
        FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return std::nullopt;
    std::string folder = crt::Utf8FromWide(path);
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

std::optional<std::string> ChooseFolder(const WindowPort* owner, std::string_view title,
                                        const std::string& startFolder) {
    const ComScope com;
    ComPointer<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(dialog.Out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(WideFromCp1252(title).c_str());
    StartIn(*dialog.operator->(), startFolder);
    if (FAILED(dialog->Show(TopLevelOf(owner))))
        return std::nullopt;  // cancelled
    return ChosenFolder(*dialog.operator->());
}

}  // namespace owl
