// Two files compared on POSIX, block by block, with the cached pages dropped first so that what
// the disk holds is read.
#include "platform/crt/file_compare.h"

#include "platform/crt/posix/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace crt {
namespace {

// Opened without following a link or waiting on a pipe; none for anything but a plain file. Its
// bytes are on the disk already, so dropping the cached ones loses nothing.
FileDescriptor OpenFromDisk(const std::filesystem::path& path, struct stat& info) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileDescriptor();
    (void)::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
    return file;
}

long ReadBlock(int fd, char* block) {
    std::size_t done = 0;
    while (done < kCompareBlock) {
        const long got = ReadSome(fd, block + done, kCompareBlock - done);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

}  // namespace

bool SameHostBytes(const std::filesystem::path& path, const std::filesystem::path& otherPath) {
    struct stat info {};
    struct stat otherInfo {};
    const FileDescriptor one = OpenFromDisk(path, info);
    const FileDescriptor other = OpenFromDisk(otherPath, otherInfo);
    if (!one.valid() || !other.valid() || info.st_size != otherInfo.st_size)
        return false;
    return SameBlocks([&](char* block) { return ReadBlock(one.get(), block); },
                      [&](char* block) { return ReadBlock(other.get(), block); });
}

}  // namespace crt
