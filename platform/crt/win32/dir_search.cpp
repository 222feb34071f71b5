// The plain files of one directory whose long names match a DOS pattern. The system's own
// matching also tries each 8.3 short name, so it lists every entry and our rules decide.
#include "platform/crt/dir_listing.h"

#include "platform/crt/win32/file_time.h"
#include "platform/crt/win32/scoped_handle.h"
#include "platform/crt/win32/wide_text.h"

#include <windows.h>

namespace crt {
namespace {

constexpr DWORD kNotPlain =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;

std::uint64_t SizeOf(const WIN32_FIND_DATAW& entry) {
    return (static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
}

}  // namespace

std::vector<FoundFile> ListMatchingFiles(const std::filesystem::path& dir,
                                         std::string_view namePattern) {
    WIN32_FIND_DATAW entry{};
    const SearchHandle search(FindFirstFileExW((dir / L"*").c_str(), FindExInfoBasic, &entry,
                                               FindExSearchNameMatch, nullptr,
                                               FIND_FIRST_EX_LARGE_FETCH));
    if (!search.valid())
        return {};
    std::vector<FoundFile> found;
    do {
        const std::string name = Utf8FromWide(entry.cFileName);
        // DOS has no dot-files; a leading dot marks a hidden file, as on the other systems.
        if (name.empty() || name.front() == '.' || (entry.dwFileAttributes & kNotPlain) != 0 ||
            !MatchesDosPattern(namePattern, name))
            continue;
        found.push_back({name, DosStampFromTime(TimeFromFileTime(entry.ftLastWriteTime)),
                         SizeOf(entry), WriteTimeFromFileTime(entry.ftLastWriteTime)});
    } while (FindNextFileW(search.get(), &entry));
    return found;
}

}  // namespace crt
