// Files read with the POSIX calls: the start of a file, or any part of it with pread.
#include "platform/crt/file_read.h"
#include "platform/crt/host_files.h"
#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/stat_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace crt {
namespace {

// No link is followed, even one put in place since the path was resolved; and a pipe in a
// file's place opens at once instead of waiting for a writer, to be refused after.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool IsPlainFile(int fd, struct stat& info) {
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadHostFile(const std::filesystem::path& path,
                                                      std::size_t maxBytes) {
    const FileDescriptor file(open(path.c_str(), kOpenFlags));
    struct stat info {};
    if (!file.valid() || !IsPlainFile(file.get(), info))
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    if (!ReadAtMost(file.get(), maxBytes, bytes))
        return std::nullopt;
    return bytes;
}

std::intptr_t OpenHostFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), kOpenFlags);
    struct stat info {};
    if (fd >= 0 && IsPlainFile(fd, info))
        return fd;
    if (fd >= 0)
        close(fd);
    return kNoHostFile;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0)
            close(static_cast<int>(handle_));
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

InputFile::~InputFile() {
    if (handle_ >= 0)
        close(static_cast<int>(handle_));
}

void InputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const {
    // Bytes before the start read as zero; reading begins where the file does.
    const auto skipped =
        static_cast<std::size_t>(std::clamp<std::int64_t>(-offset, 0, std::ssize(out)));
    std::fill_n(out.begin(), skipped, std::uint8_t{0});
    std::size_t done = skipped;
    while (done < out.size()) {
        const ssize_t got = pread(static_cast<int>(handle_), out.data() + done, out.size() - done,
                                  offset + static_cast<std::int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
}

std::int64_t InputFile::Size() const {
    struct stat info {};
    return fstat(static_cast<int>(handle_), &info) == 0 ? static_cast<std::int64_t>(info.st_size)
                                                        : 0;
}

std::optional<FileIdentity> InputFile::Identity() const {
    struct stat info {};
    if (fstat(static_cast<int>(handle_), &info) != 0)
        return std::nullopt;
    return IdentityOf(info);
}

}  // namespace crt
