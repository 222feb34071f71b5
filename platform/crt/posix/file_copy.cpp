// The single-file copy behind COPY: bytes, permissions and last-write time, then the name.
#include "platform/crt/posix/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>

namespace crt {
namespace {

namespace fs = std::filesystem;

// Starts with a full stop so that no directory search sees it, and matches no save pattern.
constexpr const char* kTemporaryName = ".zarvik-copy-XXXXXX";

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

// The bytes, then the permission bits and last-write time, which a later write would change.
bool Fill(int copy, int source, const struct stat& sourceInfo) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceInfo.st_mtim};
    return CopyBytes(source, copy) && ::fchmod(copy, sourceInfo.st_mode & 0777) == 0 &&
           ::futimens(copy, times) == 0;
}

fs::path DirectoryOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Written under a temporary dot-name beside the target, then renamed over it in one step.
bool CopyThroughTemporary(int source, const struct stat& sourceInfo, const fs::path& target,
                          const std::function<bool()>& mayRename) {
    std::string temporaryPath = (DirectoryOf(target) / kTemporaryName).string();
    Descriptor copy(::mkstemp(temporaryPath.data()));
    if (!copy.valid())
        return false;
    if (Fill(copy.get(), source, sourceInfo) && copy.Close() && mayRename() &&
        ::rename(temporaryPath.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporaryPath.c_str());
    return false;
}

// For a new name on Linux: written as a file without any name, which gets its name only when
// complete. A crash leaves no temporary behind. nullopt when the file system cannot do this.
std::optional<bool> CopyAsUnnamed(int source, const struct stat& sourceInfo, const fs::path& target,
                                  const std::function<bool()>& mayRename) {
#ifdef O_TMPFILE
    Descriptor copy(::open(DirectoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!copy.valid())
        return std::nullopt;
    if (!Fill(copy.get(), source, sourceInfo) || !mayRename())
        return false;
    const std::string self = "/proc/self/fd/" + std::to_string(copy.get());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return copy.Close();
    // A name that appeared meanwhile is not overwritten; without /proc the named way remains.
    if (errno == EEXIST)
        return false;
#else
    (void)source, (void)sourceInfo, (void)target, (void)mayRename;
#endif
    return std::nullopt;
}

}  // namespace

bool CopyKeepingTime(const fs::path& source, const fs::path& target,
                     const std::function<bool()>& mayRename) {
    Descriptor input(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!input.valid() || ::fstat(input.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode))
        return false;
    struct stat targetInfo {};
    if (::lstat(target.c_str(), &targetInfo) == 0)
        return S_ISREG(targetInfo.st_mode) &&
               CopyThroughTemporary(input.get(), sourceInfo, target, mayRename);
    if (errno != ENOENT)
        return false;
    if (const std::optional<bool> copied =
            CopyAsUnnamed(input.get(), sourceInfo, target, mayRename))
        return *copied;
    // The unnamed way may have read the source already.
    return ::lseek(input.get(), 0, SEEK_SET) == 0 &&
           CopyThroughTemporary(input.get(), sourceInfo, target, mayRename);
}

}  // namespace crt
