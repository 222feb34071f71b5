// The lock on POSIX: flock on the lock file, which the kernel lets go when the process ends, and
// which also works on FAT through FUSE. The holder removes the file before it lets go, so a
// process that opened it just before must find its lock on a file that no longer has the name.
#include "platform/crt/directory_lock.h"

#include "platform/crt/posix/errno_fault.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace crt {
namespace {

constexpr int kAttempts = 10;

bool StillNamed(int fd, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::intptr_t DirectoryLock::LockHostFile(const std::filesystem::path& path, FileFault& fault) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            // The open follows no link: one standing under the name takes it.
            fault = errno == ELOOP ? FileFault::NameTaken : FaultOfErrno(errno);
            return kNone;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            fault = errno == EWOULDBLOCK ? FileFault::InUse : FaultOfErrno(errno);
            ::close(fd);
            return kNone;
        }
        if (StillNamed(fd, path))
            return fd;
        ::close(fd);  // its holder removed it meanwhile: the next attempt makes a new one
    }
    fault = FileFault::InUse;
    return kNone;
}

void DirectoryLock::UnlockHostFile(std::intptr_t handle, const std::filesystem::path& path) {
    const int fd = static_cast<int>(handle);
    if (StillNamed(fd, path))
        ::unlink(path.c_str());
    ::close(fd);
}

}  // namespace crt
