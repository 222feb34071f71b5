// Closing, writing and reading POSIX file descriptors, resuming after interrupted calls.
#include "platform/crt/posix/file_descriptor.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace crt {

// Keeps one descriptor per object and moves bytes in loops that restart after EINTR. Moves, Close
// and the destructor all go through Release, which leaves -1 behind, so no two objects close the
// same descriptor. ReadSome may return fewer bytes than asked, and ReadAtMost repeats it.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    Close();
}

bool FileDescriptor::Close() {
    // Given up before closing, so the destructor never closes the number a second time, when it
    // may belong to another file.
    const int fd = Release();
    return fd >= 0 && ::close(fd) == 0;
}

int FileDescriptor::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

long ReadSome(int fd, char* buffer, std::size_t size) {
    while (true) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop could spin without progress.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReadAtMost(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    std::array<char, 64 * 1024> chunk;
    while (maxBytes > 0) {
        // For a maxBytes of 100000, a full first read takes 65536 bytes and the next asks for
        // 34464.
        const long got = ReadSome(fd, chunk.data(), std::min(chunk.size(), maxBytes));
        if (got <= 0)
            return got == 0;
        const auto* start = reinterpret_cast<const std::uint8_t*>(chunk.data());
        bytes.insert(bytes.end(), start, start + got);
        maxBytes -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace crt
