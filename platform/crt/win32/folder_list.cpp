// Folder entries read with the wide directory search; a link to a folder counts as a folder.
#include "platform/crt/folder_list.h"

#include "platform/crt/win32/scoped_handle.h"
#include "platform/crt/win32/wide_text.h"

#include <windows.h>

#include <filesystem>

namespace crt {

// Lists a folder's direct entries by searching for `*` inside it, giving each name in UTF-8 with a
// folder flag; IsFolder tests the same attribute for a single path. A search that cannot start
// gives an empty list, just as an empty folder does.
std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW entry{};
    const SearchHandle search(FindFirstFileExW(
        (std::filesystem::path(WideFromUtf8(path)) / L"*").c_str(), FindExInfoBasic, &entry,
        FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!search.valid())
        return entries;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name == L"." || name == L"..")
            continue;
        entries.push_back(
            {Utf8FromWide(name), (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(search.get(), &entry));
    return entries;
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace crt
