// New names on POSIX: renameat2 without replacing, and the time set again after a rename.
#include "platform/crt/posix/new_name.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>

namespace crt {

bool RenameIfNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

// FAT over FUSE takes a new time only with both times given.
bool TimeKept(const std::filesystem::path& to, const struct stat& before) {
    struct stat info {};
    if (::lstat(to.c_str(), &info) != 0)
        return false;
    if (info.st_mtim.tv_sec == before.st_mtim.tv_sec &&
        info.st_mtim.tv_nsec == before.st_mtim.tv_nsec)
        return true;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace crt
