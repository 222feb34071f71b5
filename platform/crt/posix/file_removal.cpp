// Deleting on POSIX: the folder's permissions and the flags decide beforehand; the file is held
// by a descriptor while its identity is checked, taken aside under a name of its own, found
// there as the file checked, and only then unlinked and looked for again.
#include "platform/crt/file_removal.h"

#include "platform/crt/copy_temporary.h"
#include "platform/crt/posix/errno_fault.h"
#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/folder_sync.h"
#include "platform/crt/posix/new_name.h"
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

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The name moved to a free temporary name in its folder, one step that takes whatever stands
// under the name then: empty, with errno set, when it cannot be renamed. A kill before it goes
// leaves a temporary that the next sort removes, as it removes a copy's.
std::filesystem::path TakenAside(const std::filesystem::path& path) {
    for (int number = 0; number < kCopyTemporaryNames; ++number) {
        std::filesystem::path aside = FolderOf(path) / CopyTemporaryName(number);
        if (RenameIfNew(path, aside))
            return aside;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

// The file checked, under its name again when the delete failed: with its last-write time, which
// a rename on FAT over FUSE does not keep.
void PutBack(const std::filesystem::path& aside, const std::filesystem::path& path,
             const struct stat& held) {
    if (RenameIfNew(aside, path))
        TimeKept(path, held);
}

// Why the file cannot be taken aside or deleted: the check tells a flag or the sticky bit apart
// from a plain refusal.
FileFault Refused(const std::filesystem::path& path, int error) {
    const FileFault why = CheckHostRemovable(path);
    return why != FileFault::None ? why : FaultOfErrno(error);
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
    // Unlinking the name would delete whatever stands there by then: a save the game renamed
    // into place since the check. Taken aside first, the file unlinked is the file checked.
    const std::filesystem::path aside = TakenAside(path);
    if (aside.empty())
        return Refused(path, errno);
    struct stat moved {};
    if (::lstat(aside.c_str(), &moved) != 0 || !SameFile(moved, held)) {
        RenameIfNew(aside, path);  // the game's new save, back under its name
        return FileFault::Changed;
    }
    if (::unlink(aside.c_str()) != 0) {
        const int error = errno;
        PutBack(aside, path, held);
        return Refused(path, error);
    }
    struct stat after {};
    if (::lstat(aside.c_str(), &after) == 0 && SameFile(after, held)) {
        PutBack(aside, path, held);  // as the delete found it
        return FileFault::NotGone;
    }
    return FileFault::None;
}

}  // namespace crt
