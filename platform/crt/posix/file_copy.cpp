// The single-file copy behind COPY: read, write to a temporary, stamp, rename.
#include "platform/crt/posix/file_copy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>

namespace crt {
namespace {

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

bool TargetMayBeReplaced(const std::filesystem::path& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

// Everything after the temporary exists; on false the caller removes the temporary.
bool FillTemporary(Descriptor& temporary, int source, const struct stat& sourceInfo) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceInfo.st_mtim};
    return CopyBytes(source, temporary.get()) &&
           ::fchmod(temporary.get(), sourceInfo.st_mode & 0777) == 0 &&
           ::futimens(temporary.get(), times) == 0 && temporary.Close();
}

}  // namespace

bool CopyKeepingTime(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::function<bool()>& mayRename) {
    Descriptor input(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!input.valid() || ::fstat(input.get(), &sourceInfo) != 0 ||
        !S_ISREG(sourceInfo.st_mode) || !TargetMayBeReplaced(target))
        return false;

    std::string temporaryPath = (target.parent_path() / kTemporaryName).string();
    Descriptor temporary(::mkstemp(temporaryPath.data()));
    if (!temporary.valid())
        return false;
    if (FillTemporary(temporary, input.get(), sourceInfo) && mayRename() &&
        ::rename(temporaryPath.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporaryPath.c_str());
    return false;
}

}  // namespace crt
