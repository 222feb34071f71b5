// File flags through FS_IOC_SETFLAGS, which needs root for the immutable and append-only ones.
#include "tests/support/posix/file_flags.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

bool SetFileFlags(const std::filesystem::path& path, int flags) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    const bool set = fd >= 0 && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        close(fd);
    return set;
}
