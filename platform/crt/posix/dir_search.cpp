// The directory search: plain files of one directory whose names match a DOS pattern.
#include "platform/crt/dir_search.h"

#include "platform/crt/dos_path.h"
#include "platform/crt/posix/directory_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <limits>

namespace crt {
namespace {

struct SplitPattern {
    std::string_view directory;  // empty: the current directory
    std::string_view name;
};

SplitPattern Split(std::string_view dosPattern) {
    const auto slash = dosPattern.find_last_of("\\/");
    if (slash == std::string_view::npos)
        return {{}, dosPattern};
    return {dosPattern.substr(0, slash), dosPattern.substr(slash + 1)};
}

std::uint32_t SizeOf(const struct stat& info) {
    constexpr auto limit = std::numeric_limits<std::uint32_t>::max();
    return info.st_size > static_cast<off_t>(limit) ? limit
                                                    : static_cast<std::uint32_t>(info.st_size);
}

}  // namespace

std::vector<FoundFile> FindFiles(std::string_view dosPattern) {
    const auto [directory, namePattern] = Split(dosPattern);
    std::optional<std::filesystem::path> dir = directory.empty() || directory == "."
                                                   ? std::filesystem::path(".")
                                                   : ResolveDosPath(directory);
    if (!dir)
        return {};
    const DirectoryStream stream = OpenDirectory(dir->c_str());
    if (!stream)
        return {};
    std::vector<FoundFile> found;
    while (const dirent* entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        // DOS has no dot-files; a leading dot marks a hidden file here.
        if (name.empty() || name.front() == '.' || !MatchesDosPattern(namePattern, name))
            continue;
        // Relative to the open directory: no path to build and walk for every entry.
        struct stat info {};
        if (fstatat(dirfd(stream.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        found.push_back({std::string(name), DosStampFromTime(info.st_mtime), SizeOf(info)});
    }
    return found;
}

}  // namespace crt
