// Shell folders through SHGetKnownFolderPath, which hands over a string the caller frees.
#include "platform/crt/win32/shell_folder.h"

#include "platform/crt/win32/wide_text.h"

#include <shlobj.h>

namespace crt {

std::optional<std::string> ShellFolderPath(const GUID& id) {
    PWSTR path = nullptr;
    const bool found = SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path));
    std::optional<std::string> result;
    if (found && path != nullptr && path[0] != L'\0')
        result = Utf8FromWide(path);
    CoTaskMemFree(path);
    return result;
}

}  // namespace crt
