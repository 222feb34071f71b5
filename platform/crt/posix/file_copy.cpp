// The single-file copy behind COPY: bytes, permissions and last-write time, then the name.
#include "platform/crt/posix/file_copy.h"

#include "platform/crt/posix/folder_sync.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

namespace crt {
namespace {

namespace fs = std::filesystem;

// Starts with a full stop so that no directory search sees it and no save pattern matches it;
// the fixed start lets a later run know its own leftovers, and the name stays short whatever
// the target's.
constexpr std::string_view kTemporaryStart = ".zarvik-copy-";
constexpr std::string_view kTemporaryName = ".zarvik-copy-XXXXXX";

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing reports late write errors, so the copy checks it.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool CopyBytes(int from, int to) {
    std::array<char, 64 * 1024> buffer;
    while (true) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(got)))
            return false;
    }
}

// FAT keeps no permission bits, and its drivers refuse to set them in one of these ways; the
// copy is whole without them. Its last-write time is another matter.
bool ModeCopied(int copy, mode_t mode) {
    return ::fchmod(copy, mode & 0777) == 0 || errno == ENOSYS || errno == EPERM ||
           errno == EOPNOTSUPP;
}

// The bytes, then the permission bits and last-write time, which a later write would change,
// all on the disk before the copy takes a name: after a power cut a save's name never stands
// for bytes that were not written.
bool Fill(int copy, int source, const struct stat& sourceInfo) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceInfo.st_mtim};
    return CopyBytes(source, copy) && ModeCopied(copy, sourceInfo.st_mode) &&
           ::futimens(copy, times) == 0 && ::fsync(copy) == 0;
}

fs::path DirectoryOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Gives the complete copy its name unless that name exists, in one step where the file system
// can; FAT over FUSE cannot, and there the name is checked just before.
bool RenameIfNew(const std::string& temporary, const fs::path& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat existing {};
    return ::lstat(target.c_str(), &existing) != 0 && errno == ENOENT &&
           ::rename(temporary.c_str(), target.c_str()) == 0;
}

// FAT over FUSE stamps a renamed file with the time of the rename, and takes a new time only
// with both times given; the copy must keep the source's, so they are set once more.
bool TimeKept(const fs::path& target, const struct stat& sourceInfo) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0)
        return false;
    if (info.st_mtim.tv_sec == sourceInfo.st_mtim.tv_sec &&
        info.st_mtim.tv_nsec == sourceInfo.st_mtim.tv_nsec)
        return true;
    const struct timespec times[2] = {sourceInfo.st_atim, sourceInfo.st_mtim};
    return ::utimensat(AT_FDCWD, target.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

bool CopyKeepingTime(const fs::path& source, const fs::path& target,
                     const std::function<bool()>& mayRename) {
    Descriptor input(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!input.valid() || ::fstat(input.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode))
        return false;
    struct stat targetInfo {};
    if (::lstat(target.c_str(), &targetInfo) == 0 || errno != ENOENT)
        return false;
    std::string temporary = (DirectoryOf(target) / kTemporaryName).string();
    Descriptor copy(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!copy.valid())
        return false;
    if (!Fill(copy.get(), input.get(), sourceInfo) || !copy.Close() || !mayRename() ||
        !RenameIfNew(temporary, target)) {
        ::unlink(temporary.c_str());
        return false;
    }
    return TimeKept(target, sourceInfo) && SyncFolderOf(target);
}

void RemoveLeftoverTemporaries(const fs::path& directory) {
    DIR* stream = ::opendir(directory.c_str());
    if (stream == nullptr)
        return;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        struct stat info {};
        if (name.size() == kTemporaryName.size() && name.starts_with(kTemporaryStart) &&
            ::fstatat(::dirfd(stream), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(stream), entry->d_name, 0);
    }
    ::closedir(stream);
}

}  // namespace crt
