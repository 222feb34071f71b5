// The current directory, read and changed with the wide Windows calls, named in UTF-8.
#include "platform/crt/current_dir.h"

#include "platform/crt/win32/wide_text.h"

#include <windows.h>

namespace crt {

std::optional<std::string> CurrentDirectory() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0)
            return std::nullopt;
        if (length < buffer.size()) {
            buffer.resize(length);
            return Utf8FromWide(buffer);
        }
        buffer.resize(length);
    }
}

bool ChangeDirectory(const std::string& path) {
    return !path.empty() && SetCurrentDirectoryW(WideFromUtf8(path).c_str());
}

}  // namespace crt
