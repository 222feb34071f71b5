// The plain files of one directory whose names match a DOS pattern, read with the POSIX calls.
#include "platform/crt/dir_listing.h"

#include "platform/crt/posix/directory_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace crt {

std::vector<FoundFile> ListMatchingFiles(const std::filesystem::path& dir,
                                         std::string_view namePattern) {
    const DirectoryStream stream = OpenDirectory(dir.c_str());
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
        found.push_back({std::string(name), DosStampFromTime(info.st_mtime),
                         static_cast<std::uint64_t>(info.st_size),
                         WriteTimeFrom(info.st_mtim.tv_sec, info.st_mtim.tv_nsec)});
    }
    return found;
}

}  // namespace crt
