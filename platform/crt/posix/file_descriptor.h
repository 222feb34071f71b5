// An open POSIX file descriptor that closes itself, and the loops that read and write it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace crt {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

    // Closing reports late write errors, so a writer checks it; false also when not open.
    bool Close();

private:
    int Release();

    int fd_;
};

// One read, resumed after an interruption: the number of bytes read, 0 at the end of the file,
// negative on an error.
long ReadSome(int fd, char* buffer, std::size_t size);

// Writes every byte, resuming after interruptions; false when the file takes no more.
bool WriteAll(int fd, std::string_view bytes);

// Appends what the file holds from its position on, at most maxBytes; false on a read error.
bool ReadAtMost(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);

}  // namespace crt
