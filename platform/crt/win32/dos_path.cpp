// One component of a DOS path found on Windows by its long name only: the system's own lookup
// also answers to the 8.3 short name of a longer name. Links are not followed.
#include "platform/crt/dos_path_parts.h"

#include "platform/crt/win32/wide_text.h"

#include <windows.h>

namespace crt {
namespace {

namespace fs = std::filesystem;

// The long name of the entry `name` in `dir`, in the spelling of the file system.
std::optional<std::wstring> FindEntry(const fs::path& dir, const std::wstring& name) {
    if (name.find_first_of(L"*?") != std::wstring::npos)
        return std::nullopt;
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW((dir / name).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    const bool sameName = CompareStringOrdinal(entry.cFileName, -1, name.c_str(),
                                               static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
    // A link counts as missing: nothing outside the game directory is reached through one.
    if (!sameName || (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return std::nullopt;
    return std::wstring(entry.cFileName);
}

}  // namespace

std::optional<fs::path> FindDosEntry(const fs::path& dir, std::string_view name) {
    if (auto entry = FindEntry(dir, WideFromUtf8(name)))
        return dir / *entry;
    return std::nullopt;
}

}  // namespace crt
