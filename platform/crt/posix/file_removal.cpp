// Deleting on POSIX: the folder's permissions and the flags decide beforehand; the file is held
// by a descriptor while its identity is checked, and looked for again once unlinked.
#include "platform/crt/file_removal.h"

#include "platform/crt/posix/errno_fault.h"
#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/folder_sync.h"
#include "platform/crt/posix/stat_identity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace crt {
namespace {

// A file system without such flags (FAT, most FUSE drivers) refuses the query: nothing is set.
bool Flagged(int fd) {
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
           (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

// In a folder with the sticky bit only the owner of a file or of the folder deletes it; root
// may always.
bool StickyRefuses(const struct stat& folder, const struct stat& file) {
    const uid_t user = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && user != 0 && user != file.st_uid &&
           user != folder.st_uid;
}

}  // namespace

FileFault CheckHostRemovable(const std::filesystem::path& path) {
    const std::filesystem::path folder = FolderOf(path);
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat fileInfo {};
    struct stat folderInfo {};
    if (!file.valid() || !directory.valid())
        return FaultOfErrno(errno);
    if (::fstat(file.get(), &fileInfo) != 0 || ::fstat(directory.get(), &folderInfo) != 0 ||
        !S_ISREG(fileInfo.st_mode))
        return FileFault::Missing;
    if (Flagged(file.get()) || Flagged(directory.get()))
        return FileFault::Protected;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return FaultOfErrno(errno);
    return StickyRefuses(folderInfo, fileInfo) ? FileFault::NoPermission : FileFault::None;
}

FileFault RemoveHostFileIfUnchanged(const std::filesystem::path& path,
                                    const FileIdentity& identity) {
    const FileDescriptor file(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat held {};
    if (!file.valid() || ::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
        IdentityOf(held) != identity)
        return FileFault::Changed;
    if (::unlink(path.c_str()) != 0) {
        // The check tells a flag or the sticky bit apart from a plain refusal.
        const FileFault refused = FaultOfErrno(errno);
        const FileFault why = CheckHostRemovable(path);
        return why != FileFault::None ? why : refused;
    }
    struct stat after {};
    const bool stands = ::lstat(path.c_str(), &after) == 0 && after.st_dev == held.st_dev &&
                        after.st_ino == held.st_ino;
    return stands ? FileFault::NotGone : FileFault::None;
}

}  // namespace crt
