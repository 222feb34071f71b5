// One component of a DOS path found on POSIX: the exact spelling first, else in any case; a
// symbolic link counts as no entry.
#include "platform/crt/dos_path_parts.h"

#include "platform/crt/dos_case.h"
#include "platform/crt/posix/directory_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace crt {
namespace {

namespace fs = std::filesystem;

// Nothing inside the game directory is reached through a symbolic link: a link counts as no
// entry at all, so no path can lead out of the directory.
bool IsEntryHere(int dirFd, const char* name) {
    struct stat info {};
    return fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(info.st_mode);
}

// The entry of `dir` spelled like `name`: the exact spelling first, else any case.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& name) {
    if (IsEntryHere(AT_FDCWD, (dir / name).c_str()))
        return name;
    const DirectoryStream stream = OpenDirectory(dir.c_str());
    if (!stream)
        return std::nullopt;
    const int dirFd = dirfd(stream.get());
    while (const dirent* entry = readdir(stream.get()))
        if (SameIgnoringCase(entry->d_name, name) && IsEntryHere(dirFd, entry->d_name))
            return entry->d_name;
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> FindDosEntry(const fs::path& dir, std::string_view name) {
    if (auto entry = FindEntry(dir, std::string(name)))
        return dir / *entry;
    return std::nullopt;
}

}  // namespace crt
